/*
 * Draws the booster icons on a 64-unit design square and registers them by sprite name. Every icon
 * starts with Base, which fills the rounded square, then lays small cards on it and finishes with
 * a symbol or a count. That order must stay, as each step paints over the one before. Cards are
 * placed by their centre and an angle in degrees.
 */
#include "game/art/BoosterIconPainter.h"

#include <algorithm>
#include <string>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;
namespace {

constexpr float kPi = 3.14159265f;

Color Of(PaletteRole r) { return Palette::Of(r); }

void Base(PixelCanvas& c, const DesignGrid& g, Color body) {
    // The square reaches 29 units from its centre at 32, so it spans 3 to 61, and the gradient
    // ends are set to match.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(32), g.L(29), g.L(29), g.L(12)); },
        Paint::Vertical(SpritePainter::Lighter(body, 0.3f), SpritePainter::Darker(body, 0.1f), g.Y(3), g.Y(61)),
        SpritePainter::Darker(body, 0.45f), g.Outline());
}

// A small card turned by `degrees` about its centre, face up or back up.
void Card(PixelCanvas& c, const DesignGrid& g, float cx, float cy, float degrees, bool face) {
    // Sdf::RotatedBox is given radians, so the degrees are converted here: 20 degrees become about
    // 0.35.
    const float a = degrees * kPi / 180;
    const auto shape = [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(cx), g.Y(cy), g.L(11), g.L(15), a, g.L(2.5f)); };
    SpritePainter::Outlined(c, shape, Paint::Solid(face ? Of(PaletteRole::CardFace) : Of(PaletteRole::CardBack)),
                            face ? Of(PaletteRole::CardEdge) : Of(PaletteRole::CardBackBorder), std::max(1.0f, 2 * g.k));
}

void Plus(PixelCanvas& c, const DesignGrid& g, int count) {
    SpritePainter::Label(c, "+" + std::to_string(count), g.X(44), g.Y(47), g.L(22), Color::White(), true);
}

} // namespace

void BoosterIconPainter::Turnover(PixelCanvas& c) {
    const DesignGrid g(c);
    Base(c, g, Of(PaletteRole::PrimaryTop));
    // The back goes first so that the face card overlaps it.
    Card(c, g, 25, 32, -14, false);
    Card(c, g, 39, 30, 12, true);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Heart(x, y, g.X(39), g.Y(31), g.L(12)); },
                        Paint::Solid(Of(PaletteRole::CardRed)));
}

void BoosterIconPainter::AddCards(PixelCanvas& c, int count) {
    const DesignGrid g(c);
    // Any count other than 3 gets the pink base.
    Base(c, g, count == 3 ? Of(PaletteRole::Coin) : Of(PaletteRole::PinkGem));
    // The whole fan opens 40 degrees whatever the count: 3 cards stand 20 degrees apart, 5 cards
    // 10. The lower bound of 1 avoids dividing by zero for a single card.
    const float spread = 40.0f / static_cast<float>(std::max(1, count - 1));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        // Here t counts from the middle card, so 3 cards give -1, 0 and 1, with angles of -20, 0
        // and 20 and centres at 25, 30 and 35. Five cards fill the same span in steps of 2.5.
        Card(c, g, 30 + t * spread * 0.25f, 29, t * spread, false);
    }
    Plus(c, g, count);
}

void BoosterIconPainter::Joker(PixelCanvas& c) {
    const DesignGrid g(c);
    Base(c, g, Of(PaletteRole::Joker));
    Card(c, g, 32, 32, 0, true);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(33), g.L(10), g.L(4.5f)); },
                        Paint::Solid(Of(PaletteRole::Joker)));
}

void BoosterIconPainter::Register(SpriteRegistry& reg) {
    constexpr Vec2 kSize{64, 64};
    reg.Register("icon_booster_turnover", [](PixelCanvas& c, std::string_view, float) { Turnover(c); }, kSize);
    reg.Register("icon_booster_add3", [](PixelCanvas& c, std::string_view, float) { AddCards(c, 3); }, kSize);
    reg.Register("icon_booster_joker", [](PixelCanvas& c, std::string_view, float) { Joker(c); }, kSize);
    reg.Register("icon_booster_add5", [](PixelCanvas& c, std::string_view, float) { AddCards(c, 5); }, kSize);
}
