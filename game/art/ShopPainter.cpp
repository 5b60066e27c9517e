/*
 * Paints the piggy bank picture by layering shapes from back to front, so a later shape covers
 * whatever it overlaps. Registration hands the registry a callback that draws on the canvas it
 * receives. Positions are written in icon units and converted through the grid, while colours are
 * looked up in the palette on each drawing.
 */
#include "game/art/ShopPainter.h"

#include <algorithm>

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
    IconBody::Fill(c, g, sdf, body, 0.3f, 8, 58);
}

// An ellipse as a distance, scaled back so the outline keeps its width.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Squeezes the longer axis until the ellipse is a circle of the smaller radius. With radii 25
    // and 19, a point 25 right of the centre lands 19 away, and 19 - 19 = 0 puts it on the edge.
    // Both radii divide, so neither may be zero.
    const float r = std::min(rx, ry);
    return Sdf::Length((x - cx) * r / rx, (y - cy) * r / ry) - r;
}

void Piggy(PixelCanvas& c) {
    const IconGrid g(c);
    const Color pink = SpritePainter::Lighter(Of(PaletteRole::PinkGem), 0.35f);
    // Legs go first so that the body hides their tops: they span y 43 to 57, and the body reaches
    // down to 52.
    for (const float legX : {18.0f, 28.0f, 38.0f, 46.0f})
        Shape(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(legX), g.Y(50), g.L(4), g.L(7), g.L(2)); },
              SpritePainter::Darker(pink, 0.1f));
    const Vec2 ear[3] = {{g.X(38), g.Y(14)}, {g.X(48), g.Y(6)}, {g.X(48), g.Y(20)}};
    Shape(c, g, [&](float x, float y) { return Sdf::Polygon(x, y, ear, 3); }, pink);
    Shape(c, g, [&](float x, float y) { return Ellipse(x, y, g.X(31), g.Y(33), g.L(25), g.L(19)); }, pink);
    Shape(c, g, [&](float x, float y) { return Ellipse(x, y, g.X(56), g.Y(34), g.L(6), g.L(8)); },
          SpritePainter::Darker(pink, 0.08f));
    const Color dark = SpritePainter::Darker(Of(PaletteRole::PinkGem), 0.5f);
    for (const float ny : {31.0f, 37.0f})
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(56), g.Y(ny), g.L(1.6f)); },
                            Paint::Solid(dark));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(44), g.Y(26), g.L(2.4f)); },
                        Paint::Solid(Of(PaletteRole::TextOutline)));
    // The coin slot on its back, and a coin on its way in.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(28), g.Y(16), g.L(7), g.L(1.6f), g.L(1.5f)); },
                        Paint::Solid(dark));
    // The coin spans y 2 to 14 and the slot starts at 14.4, so the coin hovers just above it.
    Shape(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(28), g.Y(8), g.L(6)); }, Of(PaletteRole::Coin));
}

} // namespace

void ShopPainter::Register(SpriteRegistry& reg) {
    reg.Register("icon_piggy", [](PixelCanvas& c, std::string_view, float) { Piggy(c); }, {64, 64});
}
