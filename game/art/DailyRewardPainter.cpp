/*
 * Draws the daily reward icons, a golden cell border and a hint badge out of distance shapes.
 * Register maps names to plain functions through a table, and each function builds its own
 * IconGrid and paints back to front, so the order of the calls inside it decides what covers what.
 * CellBorder stands apart: it works on the whole canvas and needs the pixels per unit, because its
 * sprite also has slice borders. Colours come from the palette at paint time, apart from a few
 * fixed light and shadow tints.
 */
#include "game/art/DailyRewardPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/IconBody.h"
#include "game/art/IconGrid.h"

using namespace engine;
namespace {

Color Of(PaletteRole r) { return Palette::Of(r); }

template <class F>
void Shape(PixelCanvas& c, const IconGrid& g, const F& sdf, Color body) {
    IconBody::Fill(c, g, sdf, body);
}

// Top and bottom are design units. Both are mapped to the canvas first, and the centre and half
// height are taken from the results, so callers can pass the edges of the box directly.
void Ribbon(PixelCanvas& c, const IconGrid& g, float top, float bottom) {
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), (g.Y(top) + g.Y(bottom)) / 2, g.L(4), (g.Y(bottom) - g.Y(top)) / 2, 0); },
        Paint::Solid(Of(PaletteRole::Coin)));
}

// Two loops of radius 7 sit 8 units to either side of the middle, at x 24 and 40. Their inner
// edges are 31 and 33, which leaves a narrow slit where the knot would be.
void Bow(PixelCanvas& c, const IconGrid& g, float y) {
    for (const float side : {-1.0f, 1.0f})
        Shape(
            c, g, [&](float x, float py) { return Sdf::Circle(x, py, g.X(32 + side * 8), g.Y(y), g.L(7)); },
            Of(PaletteRole::Coin));
}

void GiftClosed(PixelCanvas& c) {
    const IconGrid g(c);
    const Color box = Of(PaletteRole::PinkGem);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(42), g.L(21), g.L(16), g.L(3)); }, box);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(22), g.L(25), g.L(6), g.L(3)); },
        SpritePainter::Lighter(box, 0.15f));
    // The ribbon runs from the top of the lid (22 - 6 = 16) to the bottom of the box (42 + 16 =
    // 58). Change these numbers together with the two boxes above.
    Ribbon(c, g, 16, 58);
    Bow(c, g, 11);
}

void GiftOpen(PixelCanvas& c) {
    const IconGrid g(c);
    const Color box = Of(PaletteRole::PinkGem);
    // Light rising out of the open box.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(26), g.L(22)); },
        Paint::Solid(Color{1, 0.95f, 0.6f, 0.55f}), g.L(8));
    // This box is lower than the closed one and starts at 30, which is also where its ribbon
    // starts. It covers the bottom of the glow.
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(44), g.L(21), g.L(14), g.L(3)); }, box);
    Ribbon(c, g, 30, 58);
    Shape(
        c, g,
        [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(16), g.Y(17), g.L(14), g.L(5), -0.6f, g.L(3)); },
        SpritePainter::Lighter(box, 0.15f));
    for (const Vec2 s : {Vec2{32, 14}, Vec2{45, 20}, Vec2{24, 24}})
        SpritePainter::Fill(
            c, [&](float x, float y) { return Sdf::Star(x, y, g.X(s.x), g.Y(s.y), g.L(5), g.L(2)); },
            Paint::Solid(Of(PaletteRole::Star)));
}

void ChestOpen(PixelCanvas& c) {
    const IconGrid g(c);
    const Color wood = Of(PaletteRole::PanelOutline);
    // The glow lies behind everything and shows in the gap between the lid, which ends at 21, and
    // the box, which begins at 34.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(30), g.L(24)); },
        Paint::Solid(Color{1, 0.95f, 0.6f, 0.6f}), g.L(8));
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(46), g.L(27), g.L(12), g.L(3)); }, wood);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(14), g.L(27), g.L(7), g.L(6)); },
        SpritePainter::Lighter(wood, 0.2f));
    // Coins come last so that they lie over the rim: the one at y 32 spans 27 to 37 and crosses
    // the box's upper edge at 34.
    for (const Vec2 s : {Vec2{24, 32}, Vec2{34, 28}, Vec2{43, 33}})
        Shape(
            c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(s.x), g.Y(s.y), g.L(5)); }, Of(PaletteRole::Coin));
}

void StickerStar(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(
        c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(28)); },
        Of(PaletteRole::SecondaryTop));
    Shape(
        c, g, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(33), g.L(21), g.L(9)); }, Of(PaletteRole::Star));
}

void StickerSlot(PixelCanvas& c) {
    const IconGrid g(c);
    // The disc has the same centre and radius as the one in StickerStar, so a sticker covers its
    // empty place exactly.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(28)); },
        Paint::Solid(Of(PaletteRole::PanelInset)));
    // A dashed ring: where a sticker goes.
    SpritePainter::Fill(
        c,
        [&](float x, float y) {
            // A band 1.6 units to each side of radius 26, so from 24.4 to 27.6, just inside the
            // disc of radius 28.
            const float ring = std::fabs(Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(26))) - g.L(1.6f);
            // The angle lies between -pi and pi, so the scaled value runs from -16 to 16. Adding
            // 32 keeps it positive, since fmod would otherwise return negative remainders and
            // break the pattern.
            const float a = std::atan2(y - g.Y(32), x - g.X(32));
            // One period is 2 long, which gives 16 dashes round the ring. The value is negative
            // for remainders between 0.5 and 1.5, so dash and gap are equally long, and both ends
            // of the circle meet in a gap.
            const float dash = std::fabs(std::fmod(a * 16 / 3.14159265f + 32, 2.0f) - 1) - 0.5f;
            // The maximum keeps only points inside both the ring and a dash. The factor 6 turns
            // the dash value into roughly a length, as one step along the ring is 26 * pi / 16,
            // about 5.1 units.
            return std::max(ring, dash * g.L(6));
        },
        Paint::Solid(Of(PaletteRole::PanelInsetEdge)));
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(33), g.L(16), g.L(7)); },
        Paint::Solid(Color{0, 0, 0, 0.08f}));
}

void CellBorder(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The line's width is also its inset. At 1 pixel per unit it is 6 wide and centred 6 from the
    // edge, covering 3 to 9; the minimum of 2 keeps it visible on small canvases.
    const float ow = std::max(2.0f, 6 * ppu);
    SpritePainter::Fill(
        c,
        [&](float x, float y) {
            return std::fabs(Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - ow, h / 2 - ow, 18 * ppu)) - ow / 2;
        },
        Paint::Vertical(SpritePainter::Lighter(Of(PaletteRole::Coin), 0.3f), Of(PaletteRole::CoinDark), 0, h));
}

void TipBadge(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(
        c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(24)); }, Of(PaletteRole::Warning));
    // The stroke ends at 38 and the dot below starts at 41, so the mark stays readable as two
    // parts.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(27), g.L(4), g.L(11), g.L(3)); },
        Paint::Solid(Color::White()));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(45), g.L(4)); },
                        Paint::Solid(Color::White()));
}

} // namespace

void DailyRewardPainter::Register(SpriteRegistry& reg) {
    using Fn = void (*)(PixelCanvas&);
    const std::pair<const char*, Fn> icons[] = {
        {"gift_box_closed", GiftClosed}, {"gift_box_open", GiftOpen},     {"reward_chest_open", ChestOpen},
        {"sticker_star", StickerStar},   {"sticker_slot", StickerSlot},   {"tip_badge", TipBadge},
    };
    // The capture is written as fn = fn because C++17 does not let a lambda capture a structured
    // binding by its plain name.
    for (const auto& [name, fn] : icons)
        reg.Register(
            name, [fn = fn](PixelCanvas& c, std::string_view, float) { fn(c); }, {64, 64});
    reg.Register("cell_border", [](PixelCanvas& c, std::string_view, float ppu) { CellBorder(c, ppu); }, {200, 200});
    // The corners take 6 units of inset plus a radius of 18, 24 in all, so they fit inside the
    // 30-unit slices and are not stretched.
    reg.SetBorder("cell_border", {30, 30, 30, 30});
}
