/*
 * Paints panels, insets, buttons and progress bars from signed distance functions: a shape is
 * negative inside, std::max intersects two of them, and adding a width shrinks one. Register ties
 * sprite names to these painters and then sets slicing borders, which have to cover the corner
 * radii, shadow and title bar drawn here. Sizes are given in design units and multiplied by ppu,
 * with the thin lines held to at least 1. Later fills cover earlier ones, so the order of painting
 * matters.
 */
#include "game/art/PanelPainter.h"

#include <algorithm>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"

using namespace engine;
namespace {

struct ButtonColors {
    PaletteRole top, bottom, outline;
};

// "primary" has no test of its own: it and any unknown kind fall through to the last line. Roles
// are returned instead of colours, so Button looks them up in the palette when it paints.
ButtonColors ButtonColorsOf(std::string_view kind) {
    if (kind == "secondary") return {PaletteRole::SecondaryTop, PaletteRole::SecondaryBottom, PaletteRole::SecondaryOutline};
    if (kind == "warning") return {PaletteRole::Warning, PaletteRole::WarningBottom, PaletteRole::WarningOutline};
    if (kind == "disabled") return {PaletteRole::DisabledTop, PaletteRole::DisabledBottom, PaletteRole::DisabledOutline};
    return {PaletteRole::PrimaryTop, PaletteRole::PrimaryBottom, PaletteRole::PrimaryOutline};
}

float W(const PixelCanvas& c) { return static_cast<float>(c.width()); }
float H(const PixelCanvas& c) { return static_cast<float>(c.height()); }

} // namespace

void PanelPainter::Panel(PixelCanvas& c, float ppu, bool titleBar) {
    const float w = W(c), h = H(c);
    const float shadow = 6 * ppu, r = 28 * ppu, ow = std::max(1.0f, 4 * ppu);
    const float bh = h - shadow; // the body leaves room for the drop shadow below it
    // The half sizes stop 0.5 short of the edge to leave room for a soft rim. Shadow, title bar,
    // seam and glint all reuse this shape, so they follow the same corners.
    auto body = [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, bh / 2, w / 2 - 0.5f, bh / 2 - 0.5f, r); };
    // Sampling the body at y - shadow moves it down: at ppu 1 and h 172 the body ends near 166 and
    // its shadow near 172. It is painted first so that the body hides all but the bottom rim.
    c.Fill([&](float x, float y) { return body(x, y - shadow); }, Paint::Solid(Palette::Of(PaletteRole::PanelShadow)),
           0, 0, w, h, std::max(1.0f, 3 * ppu));
    SpritePainter::Outlined(c, body, Paint::Solid(Palette::Of(PaletteRole::PanelBody)),
                            Palette::Of(PaletteRole::PanelOutline), ow);
    if (!titleBar) return;
    // Capped at the body height, so on a very short canvas the bar fills the body and does not run
    // into the shadow.
    const float titleBottom = std::min(kTitleBar * ppu, bh);
    const Color bar = Palette::Of(PaletteRole::PanelTitleBar);
    // The edge moved inward by the outline width; whatever is clipped to it leaves the outline
    // visible.
    auto inner = [&](float x, float y) { return body(x, y) + ow; };
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(inner(x, y), y - titleBottom); },
                        Paint::Vertical(SpritePainter::Lighter(bar, 0.15f), bar, 0, titleBottom));
    // A seam under the bar and a glint along its top.
    const float seam = std::max(1.0f, 2 * ppu);
    // A band centred on titleBottom. At ppu 1 it covers y 95 to 97, inside the 100 units of the
    // top border, so slicing keeps its thickness.
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(inner(x, y), std::fabs(y - titleBottom) - seam / 2); },
                        Paint::Solid(Palette::Of(PaletteRole::PanelOutline)));
    // At ppu 1 the outline is 4 wide and the glint covers y 5 to 6.
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(inner(x, y), std::fabs(y - ow - 1.5f * ppu) - 0.5f * ppu); },
                        Paint::Solid(Color{1, 1, 1, 0.45f}));
}

void PanelPainter::Inset(PixelCanvas& c, float ppu) {
    const float w = W(c), h = H(c);
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, 16 * ppu); },
        Paint::Solid(Palette::Of(PaletteRole::PanelInset)), Palette::Of(PaletteRole::PanelInsetEdge),
        std::max(1.0f, 2 * ppu));
}

void PanelPainter::Button(PixelCanvas& c, float ppu, std::string_view kind) {
    const float w = W(c), h = H(c);
    const ButtonColors colors = ButtonColorsOf(kind);
    const float r = 20 * ppu, ow = std::max(1.0f, 3 * ppu);
    auto shape = [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, r); };
    // The gradient runs between the outlines, not edge to edge, so neither end colour is lost
    // under them.
    SpritePainter::Outlined(c, shape,
                            Paint::Vertical(Palette::Of(colors.top), Palette::Of(colors.bottom), ow, h - ow),
                            Palette::Of(colors.outline), ow);
    // The one-pixel highlight just inside the top edge.
    const float line = std::max(1.0f, ppu);
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(shape(x, y) + ow, std::fabs(y - ow - line / 2) - line / 2); },
                        Paint::Solid(Color{1, 1, 1, 0.7f}));
}

void PanelPainter::Bar(PixelCanvas& c, float ppu, std::string_view kind) {
    const float w = W(c), h = H(c);
    // Standing bars are painted tall: their ends round over the width, and their shine runs down the left side.
    const bool standing = h > w;
    // Half the shorter side turns both ends into half circles, whichever way the bar lies.
    const float r = std::min(w, h) / 2;
    auto capsule = [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, r); };
    if (kind == "back") {
        SpritePainter::Outlined(c, capsule, Paint::Solid(Palette::Of(PaletteRole::BarBack)), Color{0, 0, 0, 0.55f},
                                std::max(1.0f, 2 * ppu));
        return;
    }
    // Any kind other than "back" and "gold" gets the green fill.
    const bool gold = kind == "gold";
    const Color top = Palette::Of(gold ? PaletteRole::Coin : PaletteRole::PrimaryTop);
    const Color bottom = Palette::Of(gold ? PaletteRole::CoinDark : PaletteRole::PrimaryBottom);
    SpritePainter::Fill(c, capsule, Paint::Vertical(SpritePainter::Lighter(top, 0.2f), bottom, 0, h));
    // The shine stays 2 units inside the edge and within the first 35% of the thickness: up to y
    // 11.2 on a bar 32 high.
    SpritePainter::Fill(
        c,
        [&](float x, float y) { return std::max(capsule(x, y) + 2 * ppu, standing ? x - w * 0.35f : y - h * 0.35f); },
        Paint::Solid(Color{1, 1, 1, 0.3f}));
}

void PanelPainter::Register(SpriteRegistry& reg) {
    // Sliced sprites are painted at their native size and only their
    // borders keep it: the native sizes leave a small flat middle to stretch,
    // so a panel opens without painting hundreds of thousands of pixels that
    // all come out the body colour.
    reg.Register("panel", [](PixelCanvas& c, std::string_view, float ppu) { Panel(c, ppu, true); }, kPanelNative);
    reg.Register("panel_plain", [](PixelCanvas& c, std::string_view, float ppu) { Panel(c, ppu, false); }, kPanelNative);
    reg.Register("panel_inset", [](PixelCanvas& c, std::string_view, float ppu) { Inset(c, ppu); }, {64, 64});
    const std::pair<const char*, const char*> buttons[] = {
        {"button_primary", "primary"},  {"button_green", "primary"},  {"button_secondary", "secondary"},
        {"button_blue", "secondary"},   {"button_warning", "warning"}, {"button_red", "warning"},
        {"button_disabled", "disabled"}, {"button_grey", "disabled"},
    };
    for (const auto& [name, kind] : buttons) {
        // The lambda owns this string, so the view passed to Button is valid for as long as the
        // lambda lives.
        const std::string k = kind;
        // Its gradient runs top to bottom, so only the width is cut.
        reg.Register(name, [k](PixelCanvas& c, std::string_view, float ppu) { Button(c, ppu, k); }, {72, 96});
    }
    reg.Register("bar_back", [](PixelCanvas& c, std::string_view, float ppu) { Bar(c, ppu, "back"); }, {400, 32});
    reg.Register("bar_fill", [](PixelCanvas& c, std::string_view, float ppu) { Bar(c, ppu, "green"); }, {400, 32});
    reg.Register("bar_fill_gold", [](PixelCanvas& c, std::string_view, float ppu) { Bar(c, ppu, "gold"); }, {400, 32});
    reg.Register("bar_back_tall", [](PixelCanvas& c, std::string_view, float ppu) { Bar(c, ppu, "back"); }, {32, 400});
    reg.Register("bar_fill_tall", [](PixelCanvas& c, std::string_view, float ppu) { Bar(c, ppu, "green"); }, {32, 400});

    // The order is side, bottom, side, top. The side of 32 covers the corner radius of 28, and the
    // bottom of 40 covers that radius plus the shadow of 6; enlarging either in Panel means
    // checking these.
    reg.SetBorder("panel", {kPanelSide, kPanelBottom, kPanelSide, kPanelTop});
    reg.SetBorder("panel_plain", {kPanelSide, kPanelBottom, kPanelSide, kPanelBottom});
    reg.SetBorder("panel_inset", {20, 20, 20, 20});
    for (const auto& button : buttons) reg.SetBorder(button.first, {24, 24, 24, 24});
    // 16 is the end radius of a bar 32 thick, so only the straight part stretches along its
    // length.
    for (const char* bar : {"bar_back", "bar_fill", "bar_fill_gold"}) reg.SetBorder(bar, {16, 0, 16, 0});
    for (const char* bar : {"bar_back_tall", "bar_fill_tall"}) reg.SetBorder(bar, {0, 16, 0, 16});
}

