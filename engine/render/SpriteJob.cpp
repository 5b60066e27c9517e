/*
 * Works out which texture an image needs and paints it. Describe turns the image's sprite, rect
 * and world matrix into a pixel size, a density and a cache key; Paint then fills a canvas of that
 * size through the registry. Describe must have returned true before Paint is called, because
 * Paint reads only the fields it left behind.
 */
#include "engine/render/SpriteJob.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Shrinks one side to the native aspect and centres the result: a 200 x 100 rect with a 50 x 50
// sprite becomes 100 x 100, moved right by 50. Empty sizes return unchanged, which also avoids
// dividing by zero.
Rect FitAspect(Rect r, Vec2 native) {
    if (native.x <= 0 || native.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float aspect = native.x / native.y;
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        r.x += (r.w - w) / 2;
        r.w = w;
    } else {
        const float h = r.w / aspect;
        r.y += (r.h - h) / 2;
        r.h = h;
    }
    return r;
}

} // namespace

float SpriteJob::Quantize(float s) {
    // Texture resolution follows the object's scale in half-octave steps, so
    // a scale tween re-paints a sprite a couple of times rather than every frame.
    if (!(s > 1e-4f) || !std::isfinite(s)) return 1.0f;
    // For s = 1.5, log2 is about 0.585, which rounds to the half step 0.5 and gives about 1.41.
    const float steps = std::round(std::log2(s) * 2.0f) / 2.0f;
    return std::clamp(std::exp2(steps), 0.25f, 4.0f);
}

void SpriteJob::AppendInt(std::string& s, long long v) {
    // The longest 64-bit value takes 20 characters, so the conversion always fits and its error
    // code needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
    s.push_back(',');
}

// When this returns false only rect and sliced are fresh; the key and sizes may still be those of
// an earlier image.
bool SpriteJob::Describe(const Image& img, const Affine2& m, float scale) {
    rect = img.LocalRect();
    sliced = false;
    if (img.sprite().empty()) return false;
    const SpriteRegistry& registry = SpriteRegistry::Get();
    if (img.type() == Image::Type::Sliced) {
        border = registry.BorderOf(img.sprite());
        native = registry.NativeSize(img.sprite());
        sliced = !border.empty() && native.x > 0 && native.y > 0;
    }
    if (!sliced && img.preserveAspect()) rect = FitAspect(rect, registry.NativeSize(img.sprite()));
    // A sliced sprite's texture depends only on its native size and the
    // object's scale, never on the rect.
    const Vec2 painted = sliced ? native : Vec2{rect.w, rect.h};
    const float detail = sliced ? 1.0f : registry.DetailOf(img.sprite());
    // The lengths of the matrix's two axes give the scale, so rotation does not alter the texture
    // size. With detail 0.5, a 120-unit side at output scale 1.5 and object scale 1 is painted 90
    // pixels wide.
    const float qx = Quantize(std::hypot(m.a, m.b)) * detail, qy = Quantize(std::hypot(m.c, m.d)) * detail;
    sprite.assign(img.sprite());
    width = std::clamp(static_cast<int>(std::lround(painted.x * scale * qx)), 1, kMaxTexture);
    height = std::clamp(static_cast<int>(std::lround(painted.y * scale * qy)), 1, kMaxTexture);
    // The geometric mean gives uneven scales one density: factors 2 and 0.5 give 1.
    pixelsPerUnit = scale * std::sqrt(qx * qy);
    key.assign("s|");
    key.append(sprite);
    key.push_back('|');
    AppendInt(key, width);
    AppendInt(key, height);
    // Density is part of the key because painters size corners by it, so equal pixel sizes can
    // still need different pictures.
    AppendInt(key, std::lround(pixelsPerUnit * 100));
    return true;
}

PixelCanvas SpriteJob::Paint() const {
    PixelCanvas canvas(width, height);
    SpriteRegistry::Get().Paint(sprite, canvas, pixelsPerUnit);
    return canvas;
}

PixelCanvas SpriteJob::Paint(const SpriteRegistry::Painter& painter) const {
    PixelCanvas canvas(width, height);
    SpriteRegistry::PaintWith(painter, sprite, canvas, pixelsPerUnit);
    return canvas;
}

} // namespace engine
