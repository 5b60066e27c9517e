/*
 * Paints the level map's sprites from distance functions, negative inside a shape, laid down back
 * to front. Register ties sprite names to callbacks that draw on the canvas they are handed, and
 * no state is kept between calls. The page scales by its width and takes its road from MapPath,
 * while the stops and the flag are laid out on the 64-unit DesignGrid.
 */
#include "game/art/LevelMapPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"
#include "game/art/MapPath.h"

using namespace engine;

namespace {

Color Of(PaletteRole r) { return Palette::Of(r); }

// The order doubles as the index into the sprite names in Register, so a new or moved value has to
// be matched there.
enum Look { kOpen, kWon, kLocked };

// Distance from the road's middle line at a pixel (y down in the canvas).
float RoadDistance(float x, float y, float k, float h) {
    // Undoes the canvas's downward y and the scale `k`, pixels per page unit. Dividing the
    // sideways gap by sqrt(1 + s * s) then approximates the distance square to the curve; without
    // it the road would look thinner where it runs slantwise. At the page's bottom edge the slope
    // is about 1.17, so a gap of 100 units counts as about 65.
    const float pageY = (h - y) / k;
    const float dx = x / k - MapPath::kPageWidth / 2 - MapPath::X(pageY);
    const float s = MapPath::Slope(pageY);
    return std::fabs(dx) / std::sqrt(1 + s * s) * k;
}

} // namespace

void LevelMapPainter::Page(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float k = w / MapPath::kPageWidth;
    const Color meadowTop = Color::Hex(0x9BDC7A), meadowBottom = Color::Hex(0x63B85A);
    SpritePainter::Fill(c, [&](float, float) { return -1.0f; }, Paint::Vertical(meadowTop, meadowBottom, 0, h));
    // Bushes and flower beds off the road, the same on every page so the pages tile.
    for (int i = 0; i < 10; ++i) {
        // Centres run from 102.4 to 1945.6 units up the page, so even the 46-unit circle stays
        // clear of the top and bottom edges and no bush is cut at a seam.
        const float py = (static_cast<float>(i) + 0.5f) * MapPath::kPageHeight / 10;
        // Puts the bush across from the bend: for i = 0 the road lies about 112 units right of
        // centre, so the bush goes left, to x = 360 - 250 = 110.
        const float side = MapPath::X(py) > 0 ? -1.0f : 1.0f;
        const float bx = (MapPath::kPageWidth / 2 + side * 250) * k, by = h - py * k;
        const Color bush = i % 3 == 0 ? Color::Hex(0x4FA54F) : Color::Hex(0x74C462);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, bx, by, 46 * k); }, Paint::Solid(bush), 2 * k);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, bx + 40 * k, by + 14 * k, 30 * k); },
                            Paint::Solid(SpritePainter::Darker(bush, 0.08f)), 2 * k);
        if (i % 2 == 0)
            SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, bx - 26 * k, by - 22 * k, 9 * k); },
                                Paint::Solid(Color::Hex(0xFFF3A6)));
    }
    const Color sand = Color::Hex(0xF7E1A8), edge = Color::Hex(0xC9A15A);
    // The wider edge colour goes first; the narrower sand over it leaves a border of 34 - 27 = 7
    // units on each side.
    SpritePainter::Fill(c, [&](float x, float y) { return RoadDistance(x, y, k, h) - 34 * k; }, Paint::Solid(edge));
    SpritePainter::Fill(c, [&](float x, float y) { return RoadDistance(x, y, k, h) - 27 * k; }, Paint::Solid(sand));
    (void)ppu;
}

void LevelMapPainter::Stop(PixelCanvas& c, int look) {
    const DesignGrid g(c);
    // A value other than kWon or kOpen gets the disabled colours, but the padlock further down
    // needs exactly kLocked.
    const Color body = look == kWon ? Of(PaletteRole::PrimaryTop)
                       : look == kOpen ? Of(PaletteRole::Coin)
                                       : Of(PaletteRole::DisabledTop);
    const Color rim = look == kWon ? Of(PaletteRole::PrimaryOutline)
                      : look == kOpen ? Of(PaletteRole::CoinDark)
                                      : Of(PaletteRole::DisabledOutline);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y - g.L(3), g.X(32), g.Y(33), g.L(28)); },
                        Paint::Solid(Color::Black(0.25f)), g.L(2));
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(31), g.L(28)); },
                            Paint::Vertical(SpritePainter::Lighter(body, 0.35f), body, g.Y(3), g.Y(59)), rim, g.Outline());
    if (look != kLocked) return;
    const Color metal = Color::White();
    SpritePainter::Fill(c,
                        [&](float x, float y) {
                            // The absolute value turns the disc into a band from radius 5.5 to
                            // 10.5, and the max keeps only its part above y = 27, which is where
                            // the lock's body starts (36 - 9).
                            const float ring = std::fabs(Sdf::Circle(x, y, g.X(32), g.Y(27), g.L(8))) - g.L(2.5f);
                            return std::max(ring, y - g.Y(27));
                        },
                        Paint::Solid(metal));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(36), g.L(12), g.L(9), g.L(2)); },
                        Paint::Solid(metal));
}

void LevelMapPainter::Flag(PixelCanvas& c) {
    const DesignGrid g(c);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(18), g.Y(34), g.L(2.5f), g.L(28), g.L(1)); },
                        Paint::Solid(Of(PaletteRole::PanelOutline)));
    const Vec2 cloth[4] = {{g.X(20), g.Y(8)}, {g.X(58), g.Y(16)}, {g.X(50), g.Y(24)}, {g.X(20), g.Y(34)}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, cloth, 4); },
                            Paint::Vertical(Of(PaletteRole::Warning), Of(PaletteRole::WarningBottom), g.Y(8), g.Y(34)),
                            Of(PaletteRole::WarningOutline), std::max(1.0f, 2 * g.k));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, g.X(34), g.Y(20), g.L(6), g.L(2.6f)); },
                        Paint::Solid(Of(PaletteRole::Star)));
}

void LevelMapPainter::Register(SpriteRegistry& reg) {
    reg.Register("map_page", [](PixelCanvas& c, std::string_view, float ppu) { Page(c, ppu); },
                 {MapPath::kPageWidth, MapPath::kPageHeight});
    const char* stops[] = {"level_button_open", "level_button_won", "level_button_locked"};
    // Each callback copies `look`, so it keeps its own number after the loop has moved on.
    for (int look = kOpen; look <= kLocked; ++look)
        reg.Register(stops[look], [look](PixelCanvas& c, std::string_view, float) { Stop(c, look); }, {64, 64});
    reg.Register("map_flag", [](PixelCanvas& c, std::string_view, float) { Flag(c); }, {64, 64});
}
