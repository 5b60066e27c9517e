/*
 * Paints chests, a reward card and step plates from signed distance shapes, and registers each
 * under its sprite name. Register hands the registry one small painter per name; when run, it
 * calls Chest, Card or Step, which lay shapes on the canvas from back to front. Chest works in the
 * 64-unit square of IconGrid, while Card and Step measure the real canvas through Frame. The only
 * state a painter carries is the body colour of its chest.
 */
#include "game/art/ChestPainter.h"

#include <algorithm>
#include <string>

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

// The gold bands and lock that every chest wears over its colour.
void Fittings(PixelCanvas& c, const IconGrid& g, float top) {
    // Each band runs from `top` down to 58, given as a centre and a half height: with top 30 the
    // centre is 44 and the half height 14.
    const Color gold = Of(PaletteRole::Coin);
    for (const float x : {14.0f, 50.0f})
        Shape(
            c, g, [&](float px, float py) { return Sdf::RoundBox(px, py, g.X(x), g.Y((top + 58) / 2), g.L(3), g.L((58 - top) / 2), g.L(1)); },
            gold);
    // The lock goes on after the bands and is tied to `top`, so it straddles the seam: with top 30
    // it covers 27 to 41.
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(top + 4), g.L(6), g.L(7), g.L(2)); }, gold);
}

// The card and the step plates fill their whole canvas, whatever its shape.
struct Frame {
    // w and h must stay declared before k, because members are initialised in this order and k is
    // worked out from them. The shorter side counts as 64 units: a 150 x 60 canvas gives k =
    // 0.9375.
    float w, h, k;
    explicit Frame(const PixelCanvas& c)
        : w(static_cast<float>(c.width())), h(static_cast<float>(c.height())), k(std::min(w, h) / 64.0f) {}
    float Outline() const { return std::max(1.0f, 3 * k); }
};

void Card(PixelCanvas& c) {
    const Frame f(c);
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2 - 2 * f.k, f.h / 2 - 2 * f.k, 8 * f.k); },
        Paint::Vertical(Of(PaletteRole::PanelBody), Of(PaletteRole::PanelInset), 0, f.h), Of(PaletteRole::PanelOutline),
        f.Outline());
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Circle(x, y, f.w / 2, f.h * 0.4f, f.w * 0.36f); },
        Paint::Solid(SpritePainter::Lighter(Of(PaletteRole::Star), 0.55f)), 6 * f.k);
}

void Step(PixelCanvas& c, bool active) {
    const Frame f(c);
    // The gradient and the outline are both derived from this one colour, so a new state needs
    // only another body colour.
    const Color body = active ? Of(PaletteRole::PanelTitleBar) : Of(PaletteRole::SecondaryBottom);
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2 - 2 * f.k, f.h / 2 - 2 * f.k, 14 * f.k); },
        Paint::Vertical(SpritePainter::Lighter(body, 0.3f), body, 0, f.h), SpritePainter::Darker(body, 0.45f), f.Outline());
}

} // namespace

void ChestPainter::Chest(PixelCanvas& c, Color body, bool open) {
    const IconGrid g(c);
    const float top = 30;
    if (open) {
        // The glow is painted first, so the lid and the box cover its lower part and it seems to
        // come from inside.
        Color glow = SpritePainter::Lighter(Of(PaletteRole::Star), 0.6f);
        glow.a = 0.7f;
        SpritePainter::Fill(
            c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(26), g.L(24)); }, Paint::Solid(glow));
        // The lid thrown back, tilted behind the rim.
        Shape(
            c, g, [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(30), g.Y(17), g.L(26), g.L(7), -0.2f, g.L(5)); },
            SpritePainter::Darker(body, 0.25f));
    }
    // The box spans 31 to 59 and hides the lower edge of an open lid, so it has to follow the lid.
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(45), g.L(27), g.L(14), g.L(3)); }, body);
    // The closed lid spans 15 to 33 and overlaps the box by 2 units, which leaves no gap at the
    // seam.
    if (!open)
        Shape(
            c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(top - 6), g.L(27), g.L(9), g.L(7)); },
            SpritePainter::Lighter(body, 0.15f));
    Fittings(c, g, top);
}

void ChestPainter::Register(SpriteRegistry& reg) {
    const Vec2 size{64, 64};
    // The chest colours are read from the palette here and copied into the painters, so a later
    // palette change reaches them only by registering again. The card and the steps read the
    // palette while painting.
    const Color purple = Color::Lerp(Of(PaletteRole::PinkGem), Of(PaletteRole::BlueGem), 0.45f);
    const std::pair<const char*, Color> chests[] = {
        {"chest_blue", Of(PaletteRole::BlueGem)}, {"chest_purple", purple}, {"chest_gold", Of(PaletteRole::CoinDark)}};
    for (const auto& [name, colour] : chests) {
        const Color body = colour;
        reg.Register(name, [body](PixelCanvas& c, std::string_view, float) { Chest(c, body, false); }, size);
        reg.Register(std::string(name) + "_open", [body](PixelCanvas& c, std::string_view, float) { Chest(c, body, true); },
                     size);
    }
    // The same size as CardPainter's kWidth x kHeight.
    reg.Register("chest_card", [](PixelCanvas& c, std::string_view, float) { Card(c); }, {112, 158});
    reg.Register("sky_step", [](PixelCanvas& c, std::string_view, float) { Step(c, false); }, {150, 60});
    reg.Register("sky_step_active", [](PixelCanvas& c, std::string_view, float) { Step(c, true); }, {150, 60});
}
