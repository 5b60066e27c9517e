/*
 * Paints the quest icon on a 64-unit grid, stacking board, paper, clip and then three rows of
 * marks, each layer over the one before. IconGrid turns grid positions (X, Y) and lengths (L) into
 * canvas values, so the drawing needs no ppu.
 */
#include "game/art/QuestPainter.h"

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
    IconBody::Fill(c, g, sdf, body);
}

} // namespace

void QuestPainter::Clipboard(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(35), g.L(21), g.L(25), g.L(5)); },
          Of(PaletteRole::PanelOutline));
    Shape(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(36), g.L(16), g.L(20), g.L(2)); },
          Of(PaletteRole::PanelBody));
    Shape(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(11), g.L(9), g.L(4), g.L(2)); },
          Of(PaletteRole::Coin));
    const Color tick = Of(PaletteRole::PrimaryBottom);
    const Color line = Of(PaletteRole::TextOnPanel);
    for (int row = 0; row < 3; ++row) {
        // Rows sit at 25, 36 and 47 on the grid. cy is already a canvas value, so offsets from it
        // go through L and not through Y.
        const float cy = g.Y(25 + 11 * static_cast<float>(row));
        if (row < 2) {
            SpritePainter::Fill(c, [&](float x, float y) {
                // Two strokes meeting at (23, cy + 3) form the tick; subtracting 1.6 from the
                // distance gives them thickness and round ends.
                return std::min(Sdf::Segment(x, y, g.X(20), cy, g.X(23), cy + g.L(3)),
                                Sdf::Segment(x, y, g.X(23), cy + g.L(3), g.X(28), cy - g.L(3))) - g.L(1.6f);
            }, Paint::Solid(tick));
        } else {
            SpritePainter::Fill(c, [&](float x, float y) {
                return std::abs(Sdf::RoundBox(x, y, g.X(24), cy, g.L(3.5f), g.L(3.5f), g.L(1))) - g.L(0.9f);
            }, Paint::Solid(line));
        }
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Segment(x, y, g.X(32), cy, g.X(43), cy) - g.L(1.5f); },
                            Paint::Solid(line));
    }
}

void QuestPainter::Register(SpriteRegistry& reg) {
    reg.Register("icon_quest", [](PixelCanvas& c, std::string_view, float) { Clipboard(c); }, {64, 64});
}
