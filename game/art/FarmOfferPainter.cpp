/*
 * Paints the farm pictures from distance shapes in a 64-unit design square, with a day frame and a
 * strike that fill their own canvas instead. GardenPainter's Register calls the one here, so these
 * names arrive together with the garden's. Each registered painter forwards to one function, which
 * builds a DesignGrid and paints back to front. Two ways of joining shapes recur: the minimum of
 * two distances merges them, and the maximum keeps only their overlap, which is how markings are
 * clipped to a body.
 */
#include "game/art/FarmOfferPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;

namespace {

constexpr Color kCloud = Color::Hex(0xF4FAFF);
constexpr Color kDrop = Color::Hex(0x3DA5FF);
constexpr Color kHide = Color::Hex(0xFFFFFF);
constexpr Color kPatch = Color::Hex(0x3A2A1E);
constexpr Color kMuzzle = Color::Hex(0xFFB3C1);
constexpr Color kHoney = Color::Hex(0xFFB300);

// A function and not a constant like the colours above, so the palette is asked at each painting.
Color Ink() { return Palette::Of(PaletteRole::TextOutline); }

// Thinner than DesignGrid's own Outline, which uses 3 units. A 64-pixel canvas gives 2 pixels, and
// below 32 pixels the minimum of 1 takes over.
float Outline(const DesignGrid& g) { return std::max(1.0f, 2 * g.k); }

// Three puffs and a flat base, in the design square.
float CloudShape(const DesignGrid& g, float x, float y) {
    // All parts are merged into one distance, so the outline runs round the whole cloud and not
    // between the puffs. The outer puffs end at 34 + 13 and 36 + 11, both 47, level with the base
    // at 40 + 7.
    float d = Sdf::Circle(x, y, g.X(22), g.Y(34), g.L(13));
    d = std::min(d, Sdf::Circle(x, y, g.X(36), g.Y(26), g.L(16)));
    d = std::min(d, Sdf::Circle(x, y, g.X(48), g.Y(36), g.L(11)));
    return std::min(d, Sdf::RoundBox(x, y, g.X(34), g.Y(40), g.L(24), g.L(7), g.L(7)));
}

void Cloud(PixelCanvas& c) {
    const DesignGrid g(c);
    SpritePainter::Outlined(c, [&](float x, float y) { return CloudShape(g, x, y); },
                            Paint::Vertical(Color::White(), SpritePainter::Darker(kCloud, 0.12f), g.Y(10), g.Y(47)),
                            SpritePainter::Darker(kDrop, 0.35f), Outline(g));
}

void Rain(PixelCanvas& c) {
    const DesignGrid g(c);
    for (int i = 0; i < 7; ++i) {
        // Columns are 8 units apart, and (i * 5) % 3 gives 0, 2, 1, 0, 2, 1, 0, so the heights go
        // 18, 38, 28 and repeat. The rain looks scattered but is the same at every painting.
        const float x = 8 + static_cast<float>(i) * 8, y = 18 + static_cast<float>((i * 5) % 3) * 10;
        // Each drop leans: its top is 2 units to the right of its centre and its foot 2 to the
        // left. Subtracting 2 units from the distance to the segment gives it thickness and round
        // ends.
        SpritePainter::Outlined(
            c, [&](float px, float py) { return Sdf::Segment(px, py, g.X(x + 2), g.Y(y - 7), g.X(x - 2), g.Y(y + 7)) - g.L(2); },
            Paint::Solid(kDrop), SpritePainter::Darker(kDrop, 0.4f), std::max(1.0f, g.k));
    }
}

void Cow(PixelCanvas& c) {
    const DesignGrid g(c);
    auto body = [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(30), g.Y(36), g.L(18), g.L(11), g.L(8)); };
    // The legs start at 44 and the body ends at 47, so painting the body afterwards hides where
    // they join.
    for (float lx : {18.0f, 26.0f, 36.0f, 44.0f})
        SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(lx), g.Y(50), g.L(2.5f), g.L(6), g.L(1)); },
                                Paint::Solid(kHide), Ink(), Outline(g));
    SpritePainter::Outlined(c, body, Paint::Solid(kHide), Ink(), Outline(g));
    // The patch circles are cut to the body by the maximum, so they can reach its edge without
    // spilling over. They reuse the `body` shape and follow it if it is moved.
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(body(x, y), Sdf::Circle(x, y, g.X(24), g.Y(32), g.L(7))); },
                        Paint::Solid(kPatch));
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(body(x, y), Sdf::Circle(x, y, g.X(38), g.Y(42), g.L(5))); },
                        Paint::Solid(kPatch));
    // The head overlaps the body from x 44 to 48, so it must come after the body and its patches.
    // Muzzle, horns and eye then go over the head.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(52), g.Y(26), g.L(8), g.L(8), g.L(5)); },
                            Paint::Solid(kHide), Ink(), Outline(g));
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(55), g.Y(31), g.L(6), g.L(4), g.L(3)); },
                            Paint::Solid(kMuzzle), Ink(), std::max(1.0f, g.k));
    for (float hx : {46.0f, 58.0f})
        SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(hx), g.Y(17), g.L(2.5f)); },
                                Paint::Solid(Palette::Of(PaletteRole::Coin)), Ink(), std::max(1.0f, g.k));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(50), g.Y(24), g.L(1.5f)); }, Paint::Solid(Ink()));
}

void BeePack(PixelCanvas& c) {
    const DesignGrid g(c);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(38), g.L(22), g.L(18), g.L(5)); },
                            Paint::Vertical(SpritePainter::Lighter(kHoney, 0.3f), kHoney, g.Y(20), g.Y(56)),
                            SpritePainter::Darker(kHoney, 0.5f), Outline(g));
    // The band has the same centre and half height as the box, so it reaches from edge to edge.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(38), g.L(4), g.L(18), 0); },
                        Paint::Solid(Palette::Of(PaletteRole::Warning)));
    // The bee on the lid: striped body, two wings.
    for (float wx : {26.0f, 38.0f})
        SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(wx), g.Y(11), g.L(5)); },
                                Paint::Solid(Color{1, 1, 1, 0.9f}), Ink(), std::max(1.0f, g.k));
    // Kept as a named shape because the stripes below are cut to it. The body spans 12 to 24 and
    // covers the lower part of the wings, which end at 16.
    auto bee = [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(18), g.L(9), g.L(6), g.L(6)); };
    SpritePainter::Outlined(c, bee, Paint::Solid(Palette::Of(PaletteRole::Coin)), Ink(), Outline(g));
    // A stripe is the area within 1.2 units of sx, limited to the bee's body so that its ends
    // follow the rounded outline.
    for (float sx : {29.0f, 35.0f})
        SpritePainter::Fill(c, [&](float x, float y) { return std::max(bee(x, y), std::fabs(x - g.X(sx)) - g.L(1.2f)); },
                            Paint::Solid(Ink()));
}

void DayFrame(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float line = 5 * ppu;
    // The absolute value turns the filled box into a line along its edge. At 1 pixel per unit the
    // line covers 2.5 to 7.5 from the canvas edge, and the inside stays empty.
    SpritePainter::Fill(c, [&](float x, float y) { return std::fabs(Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - line, h / 2 - line, 14 * ppu)) - line / 2; },
                        Paint::Solid(Palette::Of(PaletteRole::Warning)));
}

void Strike(PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Half height and radius are both a quarter of the canvas height, so the bar has round ends:
    // on 100 x 8 it covers 2 to 6.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2, h / 4, h / 4); },
                        Paint::Solid(Palette::Of(PaletteRole::Warning)));
}

} // namespace

void FarmOfferPainter::Register(SpriteRegistry& reg) {
    const Vec2 square{64, 64};
    reg.Register("farm_cloud", [](PixelCanvas& c, std::string_view, float) { Cloud(c); }, square);
    reg.Register("farm_rain", [](PixelCanvas& c, std::string_view, float) { Rain(c); }, square);
    reg.Register("farm_cow", [](PixelCanvas& c, std::string_view, float) { Cow(c); }, square);
    reg.Register("farm_bee_pack", [](PixelCanvas& c, std::string_view, float) { BeePack(c); }, square);
    reg.Register("farm_day_frame", [](PixelCanvas& c, std::string_view, float ppu) { DayFrame(c, ppu); }, {140, 180});
    // A corner takes 5 units of inset plus a radius of 14, 19 in all, which leaves it whole inside
    // a 30-unit slice.
    reg.SetBorder("farm_day_frame", {30, 30, 30, 30});
    reg.Register("farm_strike", [](PixelCanvas& c, std::string_view, float) { Strike(c); }, {100, 8});
}
