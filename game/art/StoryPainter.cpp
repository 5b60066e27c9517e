/*
 * Paints the story scenes: a farm, the same farm in ruins, and a meteor coming down at night. Each
 * scene builds a Frame from its canvas, then lays sky, ground, barn and details over one another
 * from back to front, clipping every shape to the frame's rounded outline. Coordinates are written
 * for a picture 580 wide and multiplied by the frame's scale. The farm and meteor scenes share the
 * ground and barn helpers, so a change there shows in all three sprites.
 */
#include "game/art/StoryPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"

using namespace engine;

namespace {

Color Of(PaletteRole r) { return Palette::Of(r); }

// The picture's rounded frame; everything else is drawn inside it.
struct Frame {
    // The scale k comes from the width alone: 1 at 580 pixels, 0.5 at 290. Layouts reach down to
    // about y 540, so a canvas should be as high as it is wide.
    float w, h, k;
    explicit Frame(const PixelCanvas& c)
        : w(static_cast<float>(c.width())), h(static_cast<float>(c.height())), k(w / 580.0f) {}
    float Inside(float x, float y) const { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 28 * k); }
    template <class F>
    auto Clip(F f) const {
        // The larger of two distances is negative only where both are, which leaves the overlap of
        // shape and frame. The result holds a pointer to this Frame, so the Frame must outlive it;
        // the shape itself is copied.
        return [this, f](float x, float y) { return std::max(Inside(x, y), f(x, y)); };
    }
};

void Sky(PixelCanvas& c, const Frame& f, Color top, Color bottom) {
    // A hugely negative distance counts as inside everywhere, so Clip leaves just the frame's own
    // outline and the gradient fills all of it.
    SpritePainter::Fill(c, f.Clip([](float, float) { return -1e9f; }), Paint::Vertical(top, bottom, 0, f.h));
}

void Ground(PixelCanvas& c, const Frame& f, Color grass) {
    // Negative below the wavy horizon, so everything under it is filled. The line swings between
    // 342 and 378, and the gradient starts at 340, just above its highest point.
    SpritePainter::Fill(c, f.Clip([&](float x, float y) { return 360 * f.k + 18 * f.k * std::sin(x / f.w * 5) - y; }),
                        Paint::Vertical(grass, SpritePainter::Darker(grass, 0.2f), 340 * f.k, f.h));
    // The river winds across the field.
    SpritePainter::Fill(c, f.Clip([&](float x, float y) {
        // The river is a band 26 units to either side of this wavy middle line. It stays between
        // 414 and 526, below the lowest point of the horizon, so it always lies on grass.
        const float mid = 470 * f.k + 30 * f.k * std::sin(x / f.w * 7);
        return std::fabs(y - mid) - 26 * f.k;
    }),
                        Paint::Solid(Of(PaletteRole::BlueGem)));
}

void Barn(PixelCanvas& c, const Frame& f, float tilt) {
    const float k = f.k, bx = 200 * k, by = 330 * k;
    const Color red = Of(PaletteRole::Warning), dark = Of(PaletteRole::WarningOutline);
    SpritePainter::Outlined(
        c, f.Clip([&](float x, float y) { return Sdf::RotatedBox(x, y, bx, by, 80 * k, 60 * k, tilt); }),
        Paint::Solid(red), dark, 4 * k);
    // The roof is not rotated with the walls; its right corner is shifted down instead. A tilt of
    // 0.18 over the 200 unit base moves it 36 units, while the left corner and the peak stay put.
    const Vec2 roof[3] = {
        {bx - 100 * k, by - 55 * k}, {bx + 100 * k, by - 55 * k + tilt * 200 * k}, {bx, by - 140 * k}};
    SpritePainter::Outlined(c, f.Clip([&](float x, float y) { return Sdf::Polygon(x, y, roof, 3); }),
                            Paint::Solid(Of(PaletteRole::PanelOutline)), SpritePainter::Darker(dark, 0.3f), 4 * k);
    SpritePainter::Fill(
        c, f.Clip([&](float x, float y) { return Sdf::RoundBox(x, y, bx, by + 20 * k, 24 * k, 40 * k, 4 * k); }),
        Paint::Solid(Of(PaletteRole::PanelBody)));
}

// Expects x0 and y0 already scaled to pixels, whereas s is a plain size factor. The trunk starts
// at the crown's centre and is drawn first, so the crown hides its upper part: at s = 1 the trunk
// is 80 long and 32 of it shows.
void Tree(PixelCanvas& c, const Frame& f, float x0, float y0, float s, Color leaves) {
    const float k = f.k;
    SpritePainter::Fill(c, f.Clip([&](float x, float y) {
        return Sdf::RoundBox(x, y, x0, y0 + 40 * s * k, 9 * s * k, 40 * s * k, 3 * k);
    }),
                        Paint::Solid(Of(PaletteRole::PanelOutline)));
    SpritePainter::Outlined(c, f.Clip([&](float x, float y) { return Sdf::Circle(x, y, x0, y0, 48 * s * k); }),
                            Paint::Solid(leaves), SpritePainter::Darker(leaves, 0.35f), 3 * k);
}

} // namespace

// Both versions share one layout and differ in colours, the barn's tilt and the extras. The sun
// belongs to the intact farm and is drawn before the ground; the crater and sprout come last and
// only in the ruined one.
void StoryPainter::Farm(PixelCanvas& c, bool ruined) {
    const Frame f(c);
    const float k = f.k;
    if (ruined) Sky(c, f, Color::Hex(0x8E9AAF), Color::Hex(0xC9B79C));
    else Sky(c, f, Of(PaletteRole::SkyTop), Color::Hex(0xBDE8FF));
    if (!ruined)
        SpritePainter::Fill(c, f.Clip([&](float x, float y) { return Sdf::Circle(x, y, 470 * k, 100 * k, 48 * k); }),
                            Paint::Solid(Color::Hex(0xFFE27A)));
    Ground(c, f, ruined ? Color::Hex(0x9C8B5E) : Color::Hex(0x7ED957));
    Barn(c, f, ruined ? 0.18f : 0);
    Tree(c, f, 420 * k, 250 * k, 1.0f, ruined ? Color::Hex(0x8A7A4A) : Color::Hex(0x3FAE49));
    Tree(c, f, 510 * k, 290 * k, 0.7f, ruined ? Color::Hex(0x8A7A4A) : Color::Hex(0x55C35C));
    if (!ruined) return;
    // A crater and a sprout of hope in front.
    SpritePainter::Fill(
        c, f.Clip([&](float x, float y) { return Sdf::RoundBox(x, y, 330 * k, 400 * k, 80 * k, 18 * k, 18 * k); }),
        Paint::Solid(Color::Black(0.35f)));
    const float sx = 290 * k, sy = 540 * k;
    // Subtracting 5 from the distance to a line turns it into a stem 10 units thick.
    SpritePainter::Fill(c,
                        f.Clip([&](float x, float y) { return Sdf::Segment(x, y, sx, sy, sx, sy - 60 * k) - 5 * k; }),
                        Paint::Solid(Of(PaletteRole::PrimaryBottom)));
    for (const float side : {-1.0f, 1.0f})
        SpritePainter::Outlined(c, f.Clip([&](float x, float y) {
            // The side mirrors both offset and angle. Each leaf's centre is 24 from the stem and
            // its half length is also 24, so the inner ends meet at the stem.
            return Sdf::RotatedBox(x, y, sx + side * 24 * k, sy - 60 * k, 24 * k, 11 * k, side * 0.5f, 10 * k);
        }),
                                Paint::Solid(Of(PaletteRole::PrimaryTop)), Of(PaletteRole::PrimaryOutline), 3 * k);
}

void StoryPainter::Meteor(PixelCanvas& c) {
    const Frame f(c);
    const float k = f.k;
    Sky(c, f, Color::Hex(0x1B1F4B), Color::Hex(0x6B3FA0));
    for (int i = 0; i < 14; ++i) {
        // Remainders scatter the stars in a fixed pattern, the same on every drawing. For i = 6,
        // 582 % 520 = 62 gives x 99 and 318 % 260 = 58 gives y 78. No star goes below y 279, so
        // all stay above the horizon.
        const float x0 = (37 + i * 97 % 520) * k, y0 = (20 + i * 53 % 260) * k;
        SpritePainter::Fill(c, f.Clip([&](float x, float y) { return Sdf::Circle(x, y, x0, y0, 3 * k); }),
                            Paint::Solid(Color{1, 1, 1, 0.8f}));
    }
    Ground(c, f, Color::Hex(0x4E8F43));
    Barn(c, f, 0);
    // The meteorite with its burning trail.
    const float mx = 380 * k, my = 230 * k;
    // The trail goes before the stone, whose radius of 44 covers the trail's end with its half
    // width of 34.
    SpritePainter::Fill(
        c, f.Clip([&](float x, float y) { return Sdf::Segment(x, y, mx, my, mx + 180 * k, my - 180 * k) - 34 * k; }),
        Paint::Solid(Color{1, 0.55f, 0.15f, 0.55f}), 20 * k);
    SpritePainter::Outlined(c, f.Clip([&](float x, float y) { return Sdf::Circle(x, y, mx, my, 44 * k); }),
                            Paint::Solid(Color::Hex(0x8A5A3C)), Color::Hex(0xFF9F1C), 8 * k);
}

// At 580 by 580 the scale is 1, so the numbers in the scenes are then pixels.
void StoryPainter::Register(SpriteRegistry& reg) {
    reg.Register("story_farm", [](PixelCanvas& c, std::string_view, float) { Farm(c, false); }, {580, 580});
    reg.Register("story_meteor", [](PixelCanvas& c, std::string_view, float) { Meteor(c); }, {580, 580});
    reg.Register("story_help", [](PixelCanvas& c, std::string_view, float) { Farm(c, true); }, {580, 580});
}
