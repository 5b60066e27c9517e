/*
 * Draws the pictures that accompany the card faces, such as frames, the shadow and the empty pile.
 * Sizes are in card units, which Unit turns into pixels, and most shapes come from BodySdf, a
 * rounded card outline that can be drawn in from the canvas edge. Turnover builds on
 * CardPainter::PaintBack, so a change to the card back shows there as well.
 */
#include "game/art/CardMarkPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/CardPainter.h"

using namespace engine;

namespace {

// Pixels per card unit, and the card's rounded body filling the canvas less `inset` units.
float Unit(const PixelCanvas& c) {
    return std::min(c.width() / CardPainter::kWidth, c.height() / CardPainter::kHeight);
}

float BodySdf(const PixelCanvas& c, float x, float y, float inset) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float s = Unit(c);
    // The extra half pixel keeps the edge just inside the canvas. The corner radius stays at 10
    // units whatever the inset.
    return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - inset * s - 0.5f, h / 2 - inset * s - 0.5f, 10 * s);
}

} // namespace

void CardMarkPainter::Blank(PixelCanvas& c) {
    SpritePainter::Outlined(c, [&](float x, float y) { return BodySdf(c, x, y, 0); },
                            Paint::Solid(Palette::Of(PaletteRole::CardFace)), Palette::Of(PaletteRole::CardEdge),
                            std::max(1.0f, 1.5f * Unit(c)));
}

void CardMarkPainter::Turnover(PixelCanvas& c) {
    CardPainter::PaintBack(c);
    const float s = Unit(c);
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    const Color gold = Palette::Of(PaletteRole::Coin);
    const Color dark = Palette::Of(PaletteRole::CoinDark);
    // A ring open at the upper right with an arrow head at its end.
    const float r = 30 * s, band = 6 * s;
    auto ring = [&](float x, float y) {
        const float d = std::fabs(Sdf::Length(x - cx, y - cy) - r) - band / 2;
        // The gap lies right of and above the centre, from about 17 degrees off the vertical round
        // to the horizontal.
        const bool gap = x > cx && y < cy && (x - cx) > (cy - y) * 0.3f;
        // A distance of at least 4 units puts the points in the gap outside the ring.
        return gap ? std::max(d, 4 * s) : d;
    };
    SpritePainter::Outlined(c, ring, Paint::Solid(gold), dark, std::max(1.0f, 2 * s));
    // The head sits on the ring's right side, 30 units from the centre. Its base is 24 units wide
    // and its tip points down.
    const Vec2 head[3] = {{cx + r - 12 * s, cy - 2 * s}, {cx + r + 12 * s, cy - 2 * s}, {cx + r, cy + 14 * s}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, head, 3); }, Paint::Solid(gold), dark,
                            std::max(1.0f, 2 * s));
}

void CardMarkPainter::Frame(PixelCanvas& c, float width, float alpha) {
    const float s = Unit(c);
    const Color gold = Palette::Of(PaletteRole::Coin);
    // The line is centred half its width in from the edge, so its outer side meets the canvas
    // edge. For a width of 6 the centre line is 3 units in and the band covers 0 to 6.
    SpritePainter::Fill(c, [&](float x, float y) { return std::fabs(BodySdf(c, x, y, width / 2)) - width * s / 2; },
                        Paint::Solid(Color{gold.r, gold.g, gold.b, alpha}));
}

void CardMarkPainter::Shadow(PixelCanvas& c) {
    SpritePainter::Fill(c, [&](float x, float y) { return BodySdf(c, x, y, 0); }, Paint::Solid(Color::Black(0.35f)));
}

void CardMarkPainter::Slot(PixelCanvas& c) {
    const float s = Unit(c);
    // This line covers 0.5 to 3.5 units from the edge. The dark filling starts at 3 and so
    // overlaps it slightly, leaving no bare ring between them.
    SpritePainter::Fill(c, [&](float x, float y) { return std::fabs(BodySdf(c, x, y, 2)) - 1.5f * s; },
                        Paint::Solid(Color{1, 1, 1, 0.35f}));
    SpritePainter::Fill(c, [&](float x, float y) { return BodySdf(c, x, y, 3); }, Paint::Solid(Color::Black(0.12f)));
}

void CardMarkPainter::Register(SpriteRegistry& reg) {
    const Vec2 card{CardPainter::kWidth, CardPainter::kHeight};
    // Six more units on each side let the frame stand around the card instead of on it. The wider
    // glow also reaches over the card's rim.
    const Vec2 framed{CardPainter::kWidth + 12, CardPainter::kHeight + 12};
    reg.Register("card_blank", [](PixelCanvas& c, std::string_view, float) { Blank(c); }, card);
    reg.Register("card_turnover", [](PixelCanvas& c, std::string_view, float) { Turnover(c); }, card);
    reg.Register("card_select", [](PixelCanvas& c, std::string_view, float) { Frame(c, 6, 1); }, framed);
    reg.Register("card_glow", [](PixelCanvas& c, std::string_view, float) { Frame(c, 10, 0.55f); }, framed);
    reg.Register("card_shadow", [](PixelCanvas& c, std::string_view, float) { Shadow(c); }, card);
    reg.Register("card_slot", [](PixelCanvas& c, std::string_view, float) { Slot(c); }, card);
}
