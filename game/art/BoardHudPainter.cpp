/*
 * Draws the level display's small pictures and registers them by sprite name, each with the size
 * it is designed for. Some painters work on the 64-unit DesignGrid, while Banner, Slot and Rocket
 * measure from the canvas and use ppu to scale their outlines. Shapes are distance functions,
 * negative inside, so taking the larger of two distances keeps their overlap. Painters share no
 * state, but within one the order of the calls decides what lies on top.
 */
#include "game/art/BoardHudPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"
#include "game/art/CardPainter.h"

using namespace engine;
namespace {


Color Of(PaletteRole r) { return Palette::Of(r); }
constexpr float kPi = 3.14159265f;

// A disc badge in one colour that every booster icon stands on.
void Badge(PixelCanvas& c, const DesignGrid& g, Color body) {
    // The radius of 29 around 32 puts the disc between 3 and 61, the same span as the gradient,
    // and leaves 3 units free at each side. Change these numbers together.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(29)); },
                            Paint::Vertical(SpritePainter::Lighter(body, 0.3f), SpritePainter::Darker(body, 0.1f),
                                            g.Y(3), g.Y(61)),
                            SpritePainter::Darker(body, 0.45f), g.Outline());
}

} // namespace

void BoardHudPainter::Banner(PixelCanvas& c, float ppu, bool red) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Color body = red ? Of(PaletteRole::CardRed) : Of(PaletteRole::CardBlack);
    // The middle points of both ends move inwards by this much. On the 200 x 72 design size it is
    // 21.6, so the left notch reaches x = 21.6 and the right one x = 178.4.
    const float notch = h * 0.3f;
    // A ribbon with notched ends.
    const Vec2 shape[6] = {{1, 1}, {w - 1, 1}, {w - notch, h / 2}, {w - 1, h - 1}, {1, h - 1}, {notch, h / 2}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 6); },
                            Paint::Vertical(SpritePainter::Lighter(body, 0.3f), body, 0, h), Of(PaletteRole::Coin),
                            std::max(1.0f, 3 * ppu));
}

void BoardHudPainter::Wild(PixelCanvas& c) {
    const DesignGrid g(c);
    Badge(c, g, Of(PaletteRole::Joker));
    // A small card with the joker's star.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(32), g.L(14), g.L(19), g.L(3)); },
                            Paint::Solid(Of(PaletteRole::CardFace)), Of(PaletteRole::CardEdge), std::max(1.0f, 2 * g.k));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(33), g.L(11), g.L(5)); },
                        Paint::Solid(Of(PaletteRole::Star)));
}

void BoardHudPainter::Fireworks(PixelCanvas& c) {
    const DesignGrid g(c);
    Badge(c, g, Of(PaletteRole::Warning));
    // A burst: rays around a bright core.
    for (int i = 0; i < 8; ++i) {
        // Eight steps of a quarter of pi make one full turn, so changing the number of rays means
        // changing this divisor as well.
        const float a = i * kPi / 4;
        const float x0 = g.X(32) + std::cos(a) * g.L(8), y0 = g.Y(32) + std::sin(a) * g.L(8);
        const float x1 = g.X(32) + std::cos(a) * g.L(20), y1 = g.Y(32) + std::sin(a) * g.L(20);
        // Taking 2.5 units off the distance to a bare line gives it thickness and round ends. The
        // rays therefore start at 8 - 2.5 = 5.5 units from the centre, just under the core of
        // radius 6 that is painted later and hides the joins.
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Segment(x, y, x0, y0, x1, y1) - g.L(2.5f); },
                            Paint::Solid(Of(PaletteRole::Star)));
    }
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(6)); },
                        Paint::Solid(Color::White()));
}

void BoardHudPainter::Undo(PixelCanvas& c) {
    const DesignGrid g(c);
    Badge(c, g, Of(PaletteRole::SecondaryTop));
    const Color white = Color::White();
    // Three quarters of a ring, open at the upper left, with an arrow head on its end.
    SpritePainter::Fill(c,
                        [&](float x, float y) {
                            // The absolute distance to a circle of radius 14 is small on both
                            // sides of its line, so taking off 3.5 leaves a band from 10.5 to
                            // 17.5.
                            const float ring = std::fabs(Sdf::Circle(x, y, g.X(33), g.Y(34), g.L(14))) - g.L(3.5f);
                            // The smaller of the two differences is positive just where the point
                            // is both left of and above the centre, which cuts that quarter away.
                            // In design units, (23, 24) has a ring value of about -3.4 but a cut
                            // of 10, so it is outside; (43, 24) has a cut of -10 and stays in the
                            // ring.
                            return std::max(ring, std::min(g.X(33) - x, g.Y(34) - y));
                        },
                        Paint::Solid(white));
    // The ring's open end at the top lies at x = 33, y = 34 - 14 = 20. The base of the head is
    // centred there and its tip points left, into the gap.
    const Vec2 head[3] = {{g.X(33), g.Y(10)}, {g.X(33), g.Y(30)}, {g.X(21), g.Y(20)}};
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Polygon(x, y, head, 3); }, Paint::Solid(white));
}

void BoardHudPainter::Slot(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The half sizes stop one pixel short of the canvas edge on each side, and the corner radius
    // and outline follow ppu.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 20 * ppu); },
        Paint::Vertical(Of(PaletteRole::PanelBody), Of(PaletteRole::PanelInset), 0, h), Of(PaletteRole::PanelOutline),
        std::max(1.0f, 4 * ppu));
}

void BoardHudPainter::Glow(PixelCanvas& c) {
    const DesignGrid g(c);
    const Color star = Of(PaletteRole::Star);
    for (int ring = 0; ring < 4; ++ring) {
        // The radii are 30, 24, 18 and 12. The discs overlap, so light builds up towards the
        // middle: four layers at 0.15 make 1 - 0.85^4, about 0.48.
        const float r = g.L(30 - ring * 6);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), r); },
                            Paint::Solid(Color{star.r, star.g, star.b, 0.15f}), g.L(4));
    }
}

void BoardHudPainter::CountBadge(PixelCanvas& c) {
    const DesignGrid g(c);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(28)); },
                            Paint::Vertical(Of(PaletteRole::Warning), Of(PaletteRole::WarningBottom), g.Y(4), g.Y(60)),
                            Color::White(), std::max(1.0f, 4 * g.k));
}

void BoardHudPainter::Rocket(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Color body = Of(PaletteRole::Warning);
    const float ow = std::max(1.0f, 2 * ppu);
    // The body runs from 0.25 to 0.85 of the height.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h * 0.55f, w * 0.3f, h * 0.3f, w * 0.12f); },
                            Paint::Vertical(SpritePainter::Lighter(body, 0.3f), body, 0, h), Of(PaletteRole::WarningOutline), ow);
    // The base of the nose, at 0.27 of the height, reaches a little into the body, so no gap shows
    // between them. It is painted after the body to cover its rounded top.
    const Vec2 nose[3] = {{w / 2, 1}, {w * 0.82f, h * 0.27f}, {w * 0.18f, h * 0.27f}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, nose, 3); },
                            Paint::Solid(Color::White()), Of(PaletteRole::WarningOutline), ow);
    const Vec2 flame[3] = {{w * 0.3f, h * 0.86f}, {w * 0.7f, h * 0.86f}, {w / 2, h - 1}};
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Polygon(x, y, flame, 3); }, Paint::Solid(Of(PaletteRole::Star)));
}

void BoardHudPainter::Register(SpriteRegistry& reg) {
    for (const char suit : {'s', 'h', 'c', 'd'}) {
        // The suit is captured by value because the painter runs later, when the loop variable is
        // gone. CardPainter::Pip draws these too, so they match the pips on the cards.
        reg.Register(std::string("pip_") + suit,
                     [suit](PixelCanvas& c, std::string_view, float) {
                         const float s = static_cast<float>(std::min(c.width(), c.height()));
                         CardPainter::Pip(c, suit, c.width() / 2.0f, c.height() / 2.0f, s * 0.9f);
                     },
                     {64, 64});
    }
    reg.Register("combo_banner_red", [](PixelCanvas& c, std::string_view, float ppu) { Banner(c, ppu, true); }, {200, 72});
    reg.Register("combo_banner_black", [](PixelCanvas& c, std::string_view, float ppu) { Banner(c, ppu, false); }, {200, 72});
    reg.Register("icon_booster_wild", [](PixelCanvas& c, std::string_view, float) { Wild(c); }, {64, 64});
    reg.Register("icon_booster_fireworks", [](PixelCanvas& c, std::string_view, float) { Fireworks(c); }, {64, 64});
    reg.Register("icon_booster_undo", [](PixelCanvas& c, std::string_view, float) { Undo(c); }, {64, 64});
    reg.Register("booster_slot", [](PixelCanvas& c, std::string_view, float ppu) { Slot(c, ppu); }, {120, 120});
    reg.Register("star_glow", [](PixelCanvas& c, std::string_view, float) { Glow(c); }, {64, 64});
    reg.Register("icon_booster_badge", [](PixelCanvas& c, std::string_view, float) { CountBadge(c); }, {64, 64});
    reg.Register("firework_rocket", [](PixelCanvas& c, std::string_view, float ppu) { Rocket(c, ppu); }, {36, 72});
}
