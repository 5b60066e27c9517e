// Opening a panel: the frame that builds it from its template, paints its sprites and texts for
// the first time and starts the mask's fade, and the frames of its opening animation after it.
// Target: no frame of an opening longer than 8 ms (release build). Each iteration's time is its
// longest frame; "worst_ms" is the longest over all iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AppTemplates.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/art/GameArt.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr int kAnimationFrames = 20;
constexpr double kTargetMs = 8.0;

// A fresh game with a backdrop already drawn once, as a screen looks before a panel opens.
std::unique_ptr<SdlRenderer> Backdrop() {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    Prefs::Set(std::make_unique<MemoryPrefs>());
    GameArt::Register();
    AppTemplates::Register();
    auto renderer = SdlRenderer::Offscreen(450, 800);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    UIRootView::Create();
    Engine::Get().Tick(kFrame);
    renderer->Render();
    return renderer;
}

double FrameMs(SdlRenderer& renderer) {
    const auto start = Clock::now();
    Engine::Get().Tick(kFrame);
    renderer.Render();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The longest frame from the opening through its animation.
double Opening(SdlRenderer& renderer, UIPanelType kind) {
    const auto start = Clock::now();
    UIManager::Instance().OpenPanel(kind);
    Engine::Get().Tick(kFrame);
    renderer.Render();
    double longest = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    for (int i = 0; i < kAnimationFrames; ++i) longest = std::max(longest, FrameMs(renderer));
    return longest;
}

void Report(benchmark::State& state, const char* what, double worst) {
    state.counters["worst_ms"] = worst;
    state.counters["target_ms"] = kTargetMs;
    std::printf("%s: longest frame %.2f ms (target <= %.0f ms)\n", what, worst, kTargetMs);
}

void BM_FirstOpening(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto kind = static_cast<UIPanelType>(state.range(0));
    double worst = 0;
    for (auto _ : state) {
        std::unique_ptr<SdlRenderer> renderer = Backdrop();
        const double ms = Opening(*renderer, kind);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
        renderer.reset();
    }
    Report(state, "first opening", worst);
    Engine::Reset();
}
BENCHMARK(BM_FirstOpening)
    ->Arg(static_cast<int>(UIPanelType::UISettingSolitaire))
    ->Arg(static_cast<int>(UIPanelType::UILanguage))
    ->Arg(static_cast<int>(UIPanelType::UISuccessfulSolitaire))
    ->ArgNames({"kind"})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The same panel again: it comes from the cache, its sprites are already painted.
void BM_CachedOpening(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<SdlRenderer> renderer = Backdrop();
    Opening(*renderer, UIPanelType::UISettingSolitaire);
    double worst = 0;
    for (auto _ : state) {
        UIManager::Instance().ClosePanel();
        for (int i = 0; i < kAnimationFrames; ++i) FrameMs(*renderer);
        const double ms = Opening(*renderer, UIPanelType::UISettingSolitaire);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    Report(state, "cached opening", worst);
    renderer.reset();
    Engine::Reset();
}
// The panel's own share of the first opening: the template built, the panel entered and the
// frame's logic run, without drawing.
void BM_FirstOpeningLogic(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    double worst = 0;
    for (auto _ : state) {
        std::unique_ptr<SdlRenderer> renderer = Backdrop();
        const auto start = Clock::now();
        UIManager::Instance().OpenPanel(UIPanelType::UISettingSolitaire);
        Engine::Get().Tick(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    Report(state, "first opening without drawing", worst);
    Engine::Reset();
}
BENCHMARK(BM_FirstOpeningLogic)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CachedOpening)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
