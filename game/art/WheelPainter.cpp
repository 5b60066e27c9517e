/*
 * Paints the parts of a prize wheel: the faces, the pointer and the hub, which are separate
 * sprites so that a face can turn while the others stay still. Angles run clockwise from the top,
 * so with y down a point at angle a lies at (sin a, -cos a) from the centre. Positions go through
 * DesignGrid, which maps the 64-unit square to the canvas. Register makes the three faces from one
 * painter and differing colours.
 */
#include "game/art/WheelPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;
// An eighth of a full turn, 45 degrees; the loops over 8 sectors depend on it.
constexpr float kSectorRadians = kPi / 4;
constexpr Vec2 kSize{64, 64};

Color Of(PaletteRole r) { return Palette::Of(r); }

// Signed distance to the wedge of sector k about (cx, cy), out to radius r: the disc cut by
// the two rays that bound it, clockwise of the first and anticlockwise of the second.
float Wedge(float x, float y, float cx, float cy, float r, int k) {
    const float dx = x - cx, dy = y - cy;
    // The half step back centres the sector on its angle: sector 0 runs from -22.5 to 22.5
    // degrees.
    const float a1 = (static_cast<float>(k) - 0.5f) * kSectorRadians, a2 = a1 + kSectorRadians;
    // The cross product with the ray's unit vector, so its size is the distance to the ray's line
    // and it is positive clockwise of it.
    const float cross1 = std::sin(a1) * dy + std::cos(a1) * dx;
    const float cross2 = std::sin(a2) * dy + std::cos(a2) * dx;
    // The maximum keeps what lies inside all three. For k = 0, a point 10 above the centre has
    // cross1 = 3.83 and cross2 = -3.83, so the result is -3.83, inside, when r is 26.
    return std::max({Sdf::Circle(x, y, cx, cy, r), -cross1, cross2});
}

} // namespace

// Painted from the back: the gold disc of radius 30, the sectors out to 26, which leaves a rim 4
// wide, then the spokes and the studs.
void WheelPainter::Face(PixelCanvas& c, Color even, Color odd) {
    const DesignGrid g(c);
    const float cx = g.X(32), cy = g.Y(32), r = g.L(30);
    const Color gold = Of(PaletteRole::Coin), dark = Of(PaletteRole::CoinDark);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
                            Paint::Vertical(SpritePainter::Lighter(gold, 0.3f), gold, g.Y(2), g.Y(62)), dark, g.Outline());
    for (int k = 0; k < 8; ++k) {
        const Color body = k % 2 == 0 ? even : odd;
        const auto sector = [&, k](float x, float y) { return Wedge(x, y, cx, cy, g.L(26), k); };
        // The gradient spans the whole wheel, not the sector, so the shading runs on evenly from
        // one sector to the next.
        SpritePainter::Fill(c, sector, Paint::Vertical(SpritePainter::Lighter(body, 0.15f), body, g.Y(6), g.Y(58)));
    }
    // Thin spokes between the sectors.
    for (int k = 0; k < 8; ++k) {
        // The half step puts the spokes on the borders, at 22.5, 67.5 degrees and so on.
        const float a = (static_cast<float>(k) + 0.5f) * kSectorRadians;
        const float ex = cx + std::sin(a) * g.L(26), ey = cy - std::cos(a) * g.L(26);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Segment(x, y, cx, cy, ex, ey) - g.L(0.6f); },
                            Paint::Solid(SpritePainter::Lighter(gold, 0.2f)));
    }
    // One stud every 22.5 degrees at radius 28, the middle of the rim. Even ones sit over the
    // middle of a sector, odd ones at the end of a spoke.
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * kPi / 8;
        const float bx = cx + std::sin(a) * g.L(28), by = cy - std::cos(a) * g.L(28);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, bx, by, g.L(1.1f)); },
                            Paint::Solid(Color::White()));
    }
}

void WheelPainter::Pointer(PixelCanvas& c) {
    const DesignGrid g(c);
    const Vec2 shape[3] = {{g.X(14), g.Y(6)}, {g.X(50), g.Y(6)}, {g.X(32), g.Y(58)}};
    const Color gold = Of(PaletteRole::Coin);
    // Subtracting 3 units grows the triangle on all sides and rounds its corners, so the tip
    // reaches y = 61 instead of 58.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 3) - g.L(3); },
                            Paint::Vertical(SpritePainter::Lighter(gold, 0.4f), gold, g.Y(4), g.Y(58)),
                            Of(PaletteRole::CoinDark), g.Outline());
}

void WheelPainter::Hub(PixelCanvas& c) {
    const DesignGrid g(c);
    const Color gold = Of(PaletteRole::Coin);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(28)); },
                            Paint::Vertical(SpritePainter::Lighter(gold, 0.45f), SpritePainter::Darker(gold, 0.1f),
                                            g.Y(4), g.Y(60)),
                            Of(PaletteRole::CoinDark), g.Outline());
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(33), g.L(16), g.L(7)); },
                        Paint::Solid(Color::White()));
}

void WheelPainter::Register(SpriteRegistry& reg) {
    const auto face = [&reg](const char* name, Color even, Color odd) {
        // The colours are copied because the painter can run after Register has returned, when
        // references to them would dangle.
        reg.Register(name, [even, odd](PixelCanvas& c, std::string_view, float) { Face(c, even, odd); }, kSize);
    };
    face("wheel_face_booster", Of(PaletteRole::SecondaryTop), Of(PaletteRole::PanelBody));
    face("wheel_face_moves", Of(PaletteRole::PrimaryTop), Of(PaletteRole::PanelBody));
    face("wheel_face_lucky", Of(PaletteRole::PinkGem), Of(PaletteRole::PanelBody));
    reg.Register("wheel_pointer", [](PixelCanvas& c, std::string_view, float) { Pointer(c); }, kSize);
    reg.Register("wheel_hub", [](PixelCanvas& c, std::string_view, float) { Hub(c); }, kSize);
}
