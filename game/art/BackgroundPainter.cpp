#include "game/art/BackgroundPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"

using namespace engine;

namespace {
constexpr float kSkyDetail = 0.5f;
} // namespace

void BackgroundPainter::Sky(PixelCanvas& c, float shownPixel) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    SpritePainter::Fill(c, [](float, float) { return -1e9f; },
                        Paint::Vertical(Palette::Of(PaletteRole::SkyTop), Palette::Of(PaletteRole::SkyBottom), 0, h));
    // A few soft clouds high up.
    const float k = std::min(w / 720.0f, h / 1280.0f);
    const struct {
        float x, y, r;
    } puffs[] = {{120, 150, 46}, {175, 135, 58}, {235, 155, 42}, {520, 300, 40}, {570, 282, 54}, {625, 305, 38}};
    // The edge fades over 6 units and one pixel as shown.
    for (const auto& p : puffs)
        c.Fill([&](float x, float y) { return Sdf::Circle(x, y, p.x * k, p.y * k, p.r * k); },
               Paint::Solid(Color{1, 1, 1, 0.22f}), 0, 0, w, h, 6 * k + shownPixel);
}

void BackgroundPainter::Felt(PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    SpritePainter::Fill(c, [](float, float) { return -1e9f; },
                        Paint::Vertical(Palette::Of(PaletteRole::FeltTop), Palette::Of(PaletteRole::FeltBottom), 0, h));
    // Darker towards the corners, as a lit table. Nothing darkens inside the
    // middle disc, so each row starts its work where the disc ends.
    const float cx = w / 2, cy = h / 2, reach = Sdf::Length(cx, cy);
    const float clear = 0.55f * reach * 0.999f;
    auto shade = [&](int x, int y, float dy) {
        const float d = Sdf::Length(x + 0.5f - cx, dy) / reach;
        const float a = std::clamp((d - 0.55f) / 0.45f, 0.0f, 1.0f) * 0.28f;
        if (a > 0) c.Blend(x, y, Color::Black(), a);
    };
    for (int y = 0; y < c.height(); ++y) {
        const float dy = y + 0.5f - cy;
        const float half = clear > std::fabs(dy) ? std::sqrt(clear * clear - dy * dy) : -1.0f;
        // Pixels [from, to] lie inside the disc.
        const int from = std::clamp(static_cast<int>(std::ceil(cx - 0.5f - half)), 0, c.width());
        const int to = std::clamp(static_cast<int>(std::floor(cx - 0.5f + half)), from - 1, c.width() - 1);
        for (int x = 0; x < from; ++x) shade(x, y, dy);
        for (int x = to + 1; x < c.width(); ++x) shade(x, y, dy);
    }
}

void BackgroundPainter::Register(SpriteRegistry& reg) {
    reg.Register("bg_sky", [](PixelCanvas& c, std::string_view, float) { Sky(c, kSkyDetail); }, {720, 1280});
    // A gradient and soft clouds lose nothing when stretched from half size.
    reg.SetDetail("bg_sky", kSkyDetail);
    reg.Register("bg_felt", [](PixelCanvas& c, std::string_view, float) { Felt(c); }, {720, 1280});
}

