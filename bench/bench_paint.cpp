// Painting procedural sprites cold, as a first frame does: every game
// sprite at the size it shows at in a 450 x 800 window (0.625 pixels per
// canvas unit). The first frame of the check scene paints about a dozen of
// them; this is most of what the start-up worker paints besides text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteRegistry.h"
#include "game/art/GameArt.h"

namespace {

using namespace engine;

struct Shown {
    const char* sprite;
    int w, h;
};

constexpr float kPpu = 0.625f;
const std::vector<Shown>& FirstFrame() {
    GameArt::Register();
    static const std::vector<Shown> shown = {
        {"bg_sky", 450, 800},         {"bg_felt", 450, 800},     {"panel", 400, 475},     {"panel_inset", 325, 125},
        {"button_primary", 188, 63},  {"button_secondary", 188, 63}, {"bar_back", 250, 20}, {"bar_fill", 250, 20},
        {"card_h_1", 70, 99},         {"card_s_12", 70, 99},     {"card_d_10", 70, 99},   {"card_c_13", 70, 99},
        {"card_back", 70, 99},        {"card_joker", 70, 99},    {"icon_coin", 40, 40},   {"icon_gem", 40, 40},
        {"icon_clock", 35, 35},       {"icon_heart", 40, 40},    {"icon_star", 40, 40},   {"icon_gear", 40, 40},
    };
    return shown;
}

void BM_PaintSprite(benchmark::State& state) {
    const Shown& s = FirstFrame()[static_cast<size_t>(state.range(0))];
    state.SetLabel(s.sprite);
    for (auto _ : state) {
        PixelCanvas c(s.w, s.h);
        SpriteRegistry::Get().Paint(s.sprite, c, kPpu);
        benchmark::DoNotOptimize(c.data());
    }
    state.SetItemsProcessed(state.iterations() * s.w * s.h);
}
BENCHMARK(BM_PaintSprite)->DenseRange(0, 19)->Unit(benchmark::kMicrosecond);

void BM_PaintAllShown(benchmark::State& state) {
    for (auto _ : state)
        for (const Shown& s : FirstFrame()) {
            PixelCanvas c(s.w, s.h);
            SpriteRegistry::Get().Paint(s.sprite, c, kPpu);
            benchmark::DoNotOptimize(c.data());
        }
}
BENCHMARK(BM_PaintAllShown)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
