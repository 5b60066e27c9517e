/*
 * Paints the game's small interface icons from distance functions, where a shape is negative
 * inside and positive outside. Register ties sprite names to the painters, and when a sprite is
 * drawn its painter builds a grid from the canvas, so positions are written in units of the
 * 64-unit square. A painter then lays shapes back to front, the outlined body before the details,
 * so the order of the calls decides what covers what. Shapes are joined with min, cut with max,
 * and thickened by subtracting a length. The painters share no state beyond the palette they read.
 */
#include "game/art/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/IconGrid.h"

using namespace engine;
namespace {

using Grid = IconGrid;

// Reads the palette while an icon is being painted, so no colour is held from one painting to the
// next.
Color Of(PaletteRole r) { return Palette::Of(r); }

} // namespace

void IconPainter::Coin(PixelCanvas& c) {
    const Grid g(c);
    const float cx = g.X(32), cy = g.Y(32);
    const Color gold = Of(PaletteRole::Coin), dark = Of(PaletteRole::CoinDark);
    // The disc spans 3 to 61 and the gradient runs from 4 to 60, so the shading covers nearly its
    // full height.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, g.L(29)); },
                            Paint::Vertical(SpritePainter::Lighter(gold, 0.35f), gold, g.Y(4), g.Y(60)), dark,
                            g.Outline());
    // The absolute value turns the disc's distance into the distance from its rim, and subtracting
    // 1.2 gives a ring 2.4 units wide, from radius 19.8 to 22.2.
    SpritePainter::Fill(c, [&](float x, float y) { return std::fabs(Sdf::Circle(x, y, cx, cy, g.L(21))) - g.L(1.2f); },
                        Paint::Solid(Color{dark.r, dark.g, dark.b, 0.6f}));
    // The star's outer radius of 13 leaves a clear band before the ring starts at 19.8.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, cx, cy + g.L(1), g.L(13), g.L(5.5f)); },
                        Paint::Solid(dark));
}

void IconPainter::Gem(PixelCanvas& c, Color body) {
    const Grid g(c);
    // The points run in order around the edge and mirror each other about x = 32: 20 with 44, and
    // 7 with 57. Keep both the order and the mirroring when moving a corner.
    const Vec2 shape[5] = {{g.X(20), g.Y(12)}, {g.X(44), g.Y(12)}, {g.X(57), g.Y(27)}, {g.X(32), g.Y(55)}, {g.X(7), g.Y(27)}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 5); },
                            Paint::Vertical(SpritePainter::Lighter(body, 0.3f), SpritePainter::Darker(body, 0.1f),
                                            g.Y(12), g.Y(55)),
                            SpritePainter::Darker(body, 0.45f), g.Outline());
    // The facet's lower tip sits at y = 27, the height of the gem's widest corners, so it touches
    // the line drawn next.
    const Vec2 facet[3] = {{g.X(21), g.Y(15)}, {g.X(43), g.Y(15)}, {g.X(32), g.Y(27)}};
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Polygon(x, y, facet, 3); }, Paint::Solid(Color{1, 1, 1, 0.45f}));
    // The line stops 3 units short of the corners at 7 and 57, which keeps it off the dark outline
    // there.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Segment(x, y, g.X(10), g.Y(27), g.X(54), g.Y(27)) - g.L(0.8f); },
                        Paint::Solid(Color{1, 1, 1, 0.35f}));
}

void IconPainter::Cash(PixelCanvas& c) {
    const Grid g(c);
    const Color green = Of(PaletteRole::Cash);
    // The box takes half sizes, so 28 by 17 around the centre covers 4 to 60 across and 15 to 49
    // down. The gradient uses the same 15 and 49 and has to follow if the height changes.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(32), g.L(28), g.L(17), g.L(4)); },
                            Paint::Vertical(SpritePainter::Lighter(green, 0.25f), green, g.Y(15), g.Y(49)),
                            SpritePainter::Darker(green, 0.45f), g.Outline());
    // The floor of 1 keeps this thinner outline from fading away when the icon is drawn very
    // small.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(9)); },
                            Paint::Solid(SpritePainter::Lighter(green, 0.5f)), SpritePainter::Darker(green, 0.3f),
                            std::max(1.0f, 2 * g.k));
    // The two dots sit 20 units either side of the centre at 32, midway up the note.
    for (const float u : {12.0f, 52.0f})
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(u), g.Y(32), g.L(3)); },
                            Paint::Solid(SpritePainter::Darker(green, 0.25f)));
}

void IconPainter::Heart(PixelCanvas& c) {
    const Grid g(c);
    const Color red = Of(PaletteRole::Heart);
    // The gradient from 8 to 58 is the centre at 33 plus and minus half of the size 50.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Heart(x, y, g.X(32), g.Y(33), g.L(50)); },
                            Paint::Vertical(SpritePainter::Lighter(red, 0.2f), SpritePainter::Darker(red, 0.1f), g.Y(8), g.Y(58)),
                            SpritePainter::Darker(red, 0.45f), g.Outline());
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(21), g.Y(20), g.L(5)); },
                        Paint::Solid(Color{1, 1, 1, 0.55f}));
}

void IconPainter::Star(PixelCanvas& c, bool earned) {
    const Grid g(c);
    // Only the colours depend on `earned`. Both states share one shape, so swapping one sprite for
    // the other does not shift or resize the star.
    const Color body = earned ? Of(PaletteRole::Star) : Of(PaletteRole::DisabledTop);
    const Color edge = earned ? Of(PaletteRole::StarDark) : Of(PaletteRole::DisabledOutline);
    // With the centre at 34, a radius of 30 reaches up to 4, where the gradient begins.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(34), g.L(30), g.L(13)); },
                            Paint::Vertical(SpritePainter::Lighter(body, 0.35f), body, g.Y(4), g.Y(60)), edge, g.Outline());
}

void IconPainter::Lock(PixelCanvas& c) {
    const Grid g(c);
    const Color metal = Of(PaletteRole::Metal), metalDark = Of(PaletteRole::MetalDark);
    // The shackle: the upper half of a ring.
    SpritePainter::Outlined(
        c,
        [&](float x, float y) {
            // The ring runs from radius 8.5 to 15.5. Taking the max with the next line's half
            // plane keeps just the part above y = 32.
            const float ring = std::fabs(Sdf::Circle(x, y, g.X(32), g.Y(26), g.L(12))) - g.L(3.5f);
            return std::max(ring, y - g.Y(32));
        },
        Paint::Solid(metal), metalDark, std::max(1.0f, 2 * g.k));
    const Color gold = Of(PaletteRole::Coin);
    // The body must come after the shackle. It starts at y = 27, so it hides the shackle's cut
    // ends at 32, and its width of 13 to 51 covers the legs at 16.5 to 47.5.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(42), g.L(19), g.L(15), g.L(4)); },
                            Paint::Vertical(SpritePainter::Lighter(gold, 0.3f), gold, g.Y(27), g.Y(57)),
                            Of(PaletteRole::CoinDark), g.Outline());
    SpritePainter::Fill(c,
                        [&](float x, float y) {
                            // The keyhole joins a disc reaching down to 43 with a slot starting at
                            // 40. The overlap of 3 units leaves no gap between them.
                            return std::min(Sdf::Circle(x, y, g.X(32), g.Y(39), g.L(4)),
                                            Sdf::RoundBox(x, y, g.X(32), g.Y(46), g.L(1.8f), g.L(6), g.L(1)));
                        },
                        Paint::Solid(Of(PaletteRole::TextOutline)));
}

void IconPainter::Gear(PixelCanvas& c) {
    const Grid g(c);
    const float cx = g.X(32), cy = g.Y(32);
    // Builds the whole gear as one distance, so a single outline follows the teeth and the hole
    // alike.
    auto gear = [&](float x, float y) {
        float d = Sdf::Circle(x, y, cx, cy, g.L(21));
        for (int i = 0; i < 8; ++i) {
            // Eight steps of 45 degrees. For i = 2 the angle is 90 degrees and the tooth is
            // centred at (32, 55), at the bottom, since y grows downwards.
            const float a = i * 3.14159265f / 4;
            const float tx = cx + std::cos(a) * g.L(23), ty = cy + std::sin(a) * g.L(23);
            // Turning the box by the same angle points its half length of 6 outwards. A tooth
            // spans radius 17 to 29 and so overlaps the disc of 21 by 4 units, which keeps it
            // attached.
            d = std::min(d, Sdf::RotatedBox(x, y, tx, ty, g.L(6), g.L(5), a, g.L(1.5f)));
        }
        // The negated disc is positive inside the hole, so the max cuts a hole of radius 8 out of
        // the gear.
        return std::max(d, -Sdf::Circle(x, y, cx, cy, g.L(8)));
    };
    SpritePainter::Outlined(c, gear, Paint::Vertical(SpritePainter::Lighter(Of(PaletteRole::Metal), 0.3f),
                                                     Of(PaletteRole::Metal), g.Y(2), g.Y(62)),
                            Of(PaletteRole::MetalDark), g.Outline());
}

void IconPainter::Clock(PixelCanvas& c) {
    const Grid g(c);
    const float cx = g.X(32), cy = g.Y(32);
    const Color ink = Of(PaletteRole::TextOutline);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, g.L(28)); },
                            Paint::Solid(Color::White()), Of(PaletteRole::SecondaryOutline), std::max(1.0f, 4 * g.k));
    // Four marks a quarter turn apart, at radius 19 inside the face of 28.
    for (int i = 0; i < 4; ++i) {
        const float a = i * 3.14159265f / 2;
        const float tx = cx + std::cos(a) * g.L(19), ty = cy + std::sin(a) * g.L(19);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, tx, ty, g.L(2)); }, Paint::Solid(ink));
    }
    SpritePainter::Fill(c,
                        [&](float x, float y) {
                            // Subtracting 2 makes each hand 4 units thick with round ends. The
                            // upright hand is 17 units long, the other 13.
                            return std::min(Sdf::Segment(x, y, cx, cy, cx, g.Y(15)) - g.L(2),
                                            Sdf::Segment(x, y, cx, cy, g.X(44), g.Y(37)) - g.L(2));
                        },
                        Paint::Solid(ink));
    // Painted last, so the hub of radius 3.5 covers the joint of the two hands.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, g.L(3.5f)); },
                        Paint::Solid(Of(PaletteRole::Warning)));
}

void IconPainter::Close(PixelCanvas& c) {
    const Grid g(c);
    const float cx = g.X(32), cy = g.Y(32);
    // Two bars of 48 by 12 units, turned 45 degrees each way. Joining them before outlining keeps
    // outline strokes from crossing the middle of the cross.
    auto cross = [&](float x, float y) {
        return std::min(Sdf::RotatedBox(x, y, cx, cy, g.L(24), g.L(6), 0.785398f, g.L(3)),
                        Sdf::RotatedBox(x, y, cx, cy, g.L(24), g.L(6), -0.785398f, g.L(3)));
    };
    SpritePainter::Outlined(c, cross, Paint::Solid(Color::White()), Of(PaletteRole::TextOutline), g.Outline());
}

void IconPainter::Plus(PixelCanvas& c) {
    const Grid g(c);
    const float cx = g.X(32), cy = g.Y(32);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, g.L(29)); },
                            Paint::Vertical(Of(PaletteRole::PrimaryTop), Of(PaletteRole::PrimaryBottom), g.Y(3), g.Y(61)),
                            Of(PaletteRole::PrimaryOutline), g.Outline());
    SpritePainter::Fill(c,
                        [&](float x, float y) {
                            // The same bar lying and standing, 32 by 10 units, joined into one
                            // plus well inside the disc of 29.
                            return std::min(Sdf::RoundBox(x, y, cx, cy, g.L(16), g.L(5), g.L(2)),
                                            Sdf::RoundBox(x, y, cx, cy, g.L(5), g.L(16), g.L(2)));
                        },
                        Paint::Solid(Color::White()));
}

void IconPainter::Check(PixelCanvas& c) {
    const Grid g(c);
    // Both strokes share the point (27, 49). Subtracting 6 after the join gives a stroke 12 units
    // thick with a rounded corner and ends.
    auto tick = [&](float x, float y) {
        return std::min(Sdf::Segment(x, y, g.X(12), g.Y(34), g.X(27), g.Y(49)),
                        Sdf::Segment(x, y, g.X(27), g.Y(49), g.X(53), g.Y(17))) -
               g.L(6);
    };
    SpritePainter::Outlined(c, tick, Paint::Solid(Of(PaletteRole::PrimaryTop)), Of(PaletteRole::PrimaryOutline),
                            g.Outline());
}

void IconPainter::Register(SpriteRegistry& reg) {
    using Fn = void (*)(PixelCanvas&);
    // Holds the painters that need nothing but a canvas. Gem and Star take a second argument, so
    // they are registered separately below.
    const std::pair<const char*, Fn> simple[] = {
        {"icon_coin", Coin},   {"icon_cash", Cash},   {"icon_heart", Heart}, {"icon_lock", Lock},
        {"icon_gear", Gear},   {"icon_clock", Clock}, {"icon_close", Close}, {"icon_plus", Plus},
        {"icon_check", Check},
    };
    const Vec2 size{64, 64};
    // The lambda copies the function pointer, so it does not depend on this local table after
    // Register returns.
    for (const auto& [name, fn] : simple)
        reg.Register(name, [fn = fn](PixelCanvas& c, std::string_view, float) { fn(c); }, size);
    // One painter serves both gem sprites, and the colour is looked up inside the lambda, at
    // painting time rather than at registration.
    reg.Register("icon_gem", [](PixelCanvas& c, std::string_view, float) { Gem(c, Of(PaletteRole::PinkGem)); }, size);
    reg.Register("icon_gem_blue", [](PixelCanvas& c, std::string_view, float) { Gem(c, Of(PaletteRole::BlueGem)); }, size);
    reg.Register("icon_star", [](PixelCanvas& c, std::string_view, float) { Star(c, true); }, size);
    reg.Register("icon_star_off", [](PixelCanvas& c, std::string_view, float) { Star(c, false); }, size);
}

