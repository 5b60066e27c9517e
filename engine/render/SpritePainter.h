#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sdf.h"

namespace engine {

class SpriteRegistry;

// The drawing steps procedural sprites share: the game's painters draw its
// look with them. The engine itself only registers the plain tintable shapes.
class SpritePainter {
public:
    // "white", "mask" (black: colour alpha 0.7 dims), "circle", "rounded".
    static void RegisterShapes(SpriteRegistry& registry);

    // What an unknown sprite name shows: a plain grey rounded box.
    static void Placeholder(PixelCanvas& canvas, float pixelsPerUnit);

    // The shape in the outline colour, and inside it, `width` pixels in, the body.
    template <class F>
    static void Outlined(PixelCanvas& c, const F& sdf, const Paint& body, Color outline, float width) {
        const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
        if (width > 0) c.Fill(sdf, Paint::Solid(outline), 0, 0, w, h);
        c.Fill([&](float x, float y) { return sdf(x, y) + width; }, body, 0, 0, w, h);
    }
    template <class F>
    static void Fill(PixelCanvas& c, const F& sdf, const Paint& paint, float soft = 1.0f) {
        c.Fill(sdf, paint, 0, 0, static_cast<float>(c.width()), static_cast<float>(c.height()), soft);
    }
    // Text centred on (cx, cy) in pixels; nothing when no font is available.
    static void Label(PixelCanvas& c, std::string_view text, float cx, float cy, float pixelSize, Color color,
                      bool bold, bool rotate180 = false);
    static Color Lighter(Color c, float amount) { return Color::Lerp(c, Color::White(), amount); }
    static Color Darker(Color c, float amount) { return Color::Lerp(c, Color{0, 0, 0, c.a}, amount); }
};

} // namespace engine
