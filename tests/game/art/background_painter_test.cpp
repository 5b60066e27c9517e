/*
 * Checks the felt background byte for byte against a slow reference that paints the gradient and
 * then darkens pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/ui/Palette.h"
#include "game/art/BackgroundPainter.h"

using namespace engine;

namespace {

// The felt skips the pixels of its undarkened middle disc; it must match
// shading every pixel, at any aspect.
TEST(Felt, DarkensTowardsTheCornersOnly) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{450, 800}, {81, 40}, {7, 300}}) {
        PixelCanvas c(w, h);
        BackgroundPainter::Felt(c);
        PixelCanvas ref(w, h);
        // The constant leaves no shape edge inside the rectangle, so only the vertical gradient
        // varies.
        ref.Fill([](float, float) { return -1e9f; },
                 Paint::Vertical(Palette::Of(PaletteRole::FeltTop), Palette::Of(PaletteRole::FeltBottom), 0,
                                 static_cast<float>(h)),
                 0, 0, static_cast<float>(w), static_cast<float>(h));
        const float cx = w / 2.0f, cy = h / 2.0f, reach = std::hypot(cx, cy);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / reach;
                // Distance is a fraction of the half diagonal: 0.55 gives no black, 0.775 gives
                // 0.14, and the corners approach 0.28.
                const float a = std::clamp((d - 0.55f) / 0.45f, 0.0f, 1.0f) * 0.28f;
                if (a > 0) ref.Blend(x, y, Color::Black(), a);
            }
        // An exact compare, so both sides must also round alike.
        EXPECT_EQ(std::memcmp(c.data(), ref.data(), static_cast<size_t>(c.pitch()) * h), 0) << w << "x" << h;
    }
}

} // namespace
