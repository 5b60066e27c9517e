#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteRegistry.h"

namespace engine {

class Image;

// The texture one image needs: its cache key and how to paint it. A sprite
// is painted at the pixel size it shows at, its resolution following the
// object's scale in half-octave steps.
struct SpriteJob {
    std::string key;
    std::string sprite;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;
    Rect rect; // the image's local rect, narrowed when it keeps its sprite's aspect
    // A sliced image with borders: painted once at the sprite's native size
    // (whatever the rect), drawn in NineSlice pieces.
    bool sliced = false;
    Vec2 native;
    SpriteRegistry::Border border;

    // Fills the job in for `image` drawn with `world` at `scale` output
    // pixels per canvas unit (the buffers are reused). False when the image
    // has no sprite (a plain rectangle needs no texture).
    bool Describe(const Image& image, const Affine2& world, float scale);
    PixelCanvas Paint() const;
    // The same with a painter taken from the registry beforehand (any thread).
    PixelCanvas Paint(const SpriteRegistry::Painter& painter) const;

    static constexpr int kMaxTexture = 4096;
    // A scale factor rounded to half-octave steps, within 1/4 .. 4.
    static float Quantize(float scale);
    // Appends `v` and a comma (cache keys).
    static void AppendInt(std::string& s, long long v);
};

} // namespace engine
