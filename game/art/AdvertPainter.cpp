/*
 * Draws the advert pictures onto pixel canvases from distance functions, where a negative distance
 * means inside the shape. Register ties each sprite name to a painter and a size, and the registry
 * later hands that painter a canvas. The two icons are laid out on IconGrid's design units, while
 * the poster measures from the canvas itself. In each picture later shapes cover earlier ones, so
 * the order of the calls matters.
 */
#include "game/art/AdvertPainter.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/IconGrid.h"

using namespace engine;

namespace {

Color Of(PaletteRole r) { return Palette::Of(r); }

template <class F>
void Shape(PixelCanvas& c, const IconGrid& g, const F& sdf, Color body) {
    // The gradient runs over the whole icon from 8 to 58, not over the single shape, so the upper
    // tiles come out lighter than the lower ones.
    SpritePainter::Outlined(c, sdf, Paint::Vertical(SpritePainter::Lighter(body, 0.3f), body, g.Y(8), g.Y(58)),
                            SpritePainter::Darker(body, 0.45f), g.Outline());
}

// Four game tiles, as on the more-games panel.
void MoreGames(PixelCanvas& c) {
    const IconGrid g(c);
    const std::array<PaletteRole, 4> tiles{PaletteRole::Warning, PaletteRole::Coin, PaletteRole::Cash,
                                           PaletteRole::BlueGem};
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The index fills the rows left to right. Tiles reach 11 units from their centres, so they
        // cover 8 to 30 and 34 to 56, leaving a gap of 4.
        const float cx = i % 2 == 0 ? 19.0f : 45.0f, cy = i < 2 ? 19.0f : 45.0f;
        Shape(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(cx), g.Y(cy), g.L(11), g.L(11), g.L(4)); },
              Of(tiles[i]));
    }
}

// An arrow down into a tray.
void Download(PixelCanvas& c) {
    const IconGrid g(c);
    const Color white = Of(PaletteRole::TextOnButton);
    // The points go round the outline in order, and the count passed to Sdf::Polygon must match
    // the array. The tip ends at 44 and the tray starts at 50.
    const Vec2 arrow[7] = {{g.X(26), g.Y(6)},  {g.X(38), g.Y(6)},  {g.X(38), g.Y(26)}, {g.X(48), g.Y(26)},
                           {g.X(32), g.Y(44)}, {g.X(16), g.Y(26)}, {g.X(26), g.Y(26)}};
    const Color outline = Of(PaletteRole::TextOutline);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, arrow, 7); }, Paint::Solid(white),
                            outline, g.Outline());
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(54), g.L(24), g.L(4), g.L(3)); },
        Paint::Solid(white), outline, g.Outline());
}

// A stand-in poster: a sky of its own colour, a fanned hand of cards and a ribbon, so that
// sample adverts read as different games at a glance.
void Poster(PixelCanvas& c, std::string_view name) {
    const std::string_view number = name.substr(std::string_view(AdvertPainter::kSamplePrefix).size());
    // The last character picks the sky, so "ad_sample_7" gives 7 % 5 = 2, the pink one, and
    // "ad_sample_12" gives the same. A bare prefix gives 0. The remainder keeps the index inside
    // the five skies even if the name does not end in a digit.
    const size_t n = number.empty() ? 0 : static_cast<size_t>(number.back() - '0') % 5;
    const std::array<PaletteRole, 5> skies{PaletteRole::SecondaryBottom, PaletteRole::PrimaryBottom,
                                           PaletteRole::PinkGem, PaletteRole::PanelTitleBar, PaletteRole::FeltBottom};
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float u = std::min(w, h) / 100;
    const Color sky = Of(skies[n]);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2, h / 2, 6 * u); },
                        Paint::Vertical(SpritePainter::Lighter(sky, 0.35f), sky, 0, h));
    const Color edge = Of(PaletteRole::CardEdge), face = Of(PaletteRole::CardFace);
    for (int k = -1; k <= 1; ++k) {
        // The middle card sits 4 units higher than its neighbours. On a square canvas its centre
        // is at 46 - 4 = 42 hundredths of the height, which is where the heart goes.
        const float cx = w / 2 + k * 18 * u, cy = h * 0.46f + (k == 0 ? -4 * u : 0);
        SpritePainter::Outlined(
            c, [&](float x, float y) { return Sdf::RotatedBox(x, y, cx, cy, 14 * u, 20 * u, k * 0.3f, 3 * u); },
            Paint::Solid(face), edge, std::max(1.0f, u));
    }
    const Color pip = n % 2 == 0 ? Of(PaletteRole::CardRed) : Of(PaletteRole::CardBlack);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Heart(x, y, w / 2, h * 0.42f, 12 * u); },
                        Paint::Solid(pip));
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h * 0.8f, w * 0.38f, 7 * u, 3 * u); },
        Paint::Solid(Of(PaletteRole::Coin)), Of(PaletteRole::CoinDark), std::max(1.0f, u));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, w * 0.18f, h * 0.16f, 8 * u, 3.5f * u); },
                        Paint::Solid(Of(PaletteRole::Coin)));
}

} // namespace

void AdvertPainter::Register(SpriteRegistry& reg) {
    reg.Register("icon_more_games", [](PixelCanvas& c, std::string_view, float) { MoreGames(c); }, {64, 64});
    reg.Register("icon_download", [](PixelCanvas& c, std::string_view, float) { Download(c); }, {64, 64});
    reg.RegisterPrefix(kSamplePrefix, [](PixelCanvas& c, std::string_view name, float) { Poster(c, name); },
                       {100, 100});
}
