#include "game/art/LivesPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;

namespace {

// Where the crack runs at height v: a zigzag about the middle, three teeth from top to tip.
float CrackX(float v) {
    const float phase = std::fmod(std::max(v, 0.0f), 16.0f) / 16.0f;
    const float tooth = phase < 0.5f ? phase * 2 : 2 - phase * 2;
    return 32 + (tooth - 0.5f) * 8;
}

} // namespace

void LivesPainter::HalfHeart(PixelCanvas& c, bool left) {
    const DesignGrid g(c);
    const Color red = Palette::Of(PaletteRole::Heart);
    // Each half stops a little short of the crack, so the break shows as a thin gap.
    const auto side = [&](float x, float y) {
        const float v = (y - g.oy) / g.k;
        const float edge = g.X(CrackX(v));
        return left ? x - edge + g.L(1) : edge - x + g.L(1);
    };
    const auto shape = [&](float x, float y) { return std::max(Sdf::Heart(x, y, g.X(32), g.Y(33), g.L(50)), side(x, y)); };
    SpritePainter::Outlined(c, shape,
                            Paint::Vertical(SpritePainter::Lighter(red, 0.2f), SpritePainter::Darker(red, 0.1f), g.Y(8),
                                            g.Y(58)),
                            SpritePainter::Darker(red, 0.45f), g.Outline());
}

void LivesPainter::Register(SpriteRegistry& reg) {
    constexpr Vec2 kSize{64, 64};
    reg.Register("heart_half_left", [](PixelCanvas& c, std::string_view, float) { HalfHeart(c, true); }, kSize);
    reg.Register("heart_half_right", [](PixelCanvas& c, std::string_view, float) { HalfHeart(c, false); }, kSize);
}
