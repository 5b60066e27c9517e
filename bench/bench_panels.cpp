// Opening a panel: the frame that builds it from its template, paints its sprites and texts for
// the first time (or hands them to the paint workers) and starts the mask's fade, and the frames
// of its opening animation after it.
// Target: no frame of an opening longer than 8 ms (release build). Each iteration's time is its
// longest frame; "worst_ms" is the longest over all iterations, "worst_cpu_ms" the longest in the
// main thread's own CPU time, which a busy machine inflates far less than the wall clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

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

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One frame's wall and CPU time; the longest of several, field by field.
struct FrameTime {
    double wall = 0, cpu = 0;
    void Keep(FrameTime o) {
        wall = std::max(wall, o.wall);
        cpu = std::max(cpu, o.cpu);
    }
};

// Frames follow a 60 Hz display, as the game's do: a panel's paints run on workers meanwhile,
// and a panel held back until they are done shows within its few frames' grace. Only each
// frame's own work is timed.
template <class F>
FrameTime Timed(F&& frame) {
    const auto start = Clock::now();
    const double cpu = CpuMs();
    frame();
    const FrameTime t{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), CpuMs() - cpu};
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return t;
}

FrameTime Frame(SdlRenderer& renderer) {
    return Timed([&] {
        Engine::Get().Tick(kFrame);
        renderer.Render();
    });
}

// The longest frame from the opening through its animation.
FrameTime Opening(SdlRenderer& renderer, UIPanelType kind) {
    FrameTime longest = Timed([&] {
        UIManager::Instance().OpenPanel(kind);
        Engine::Get().Tick(kFrame);
        renderer.Render();
    });
    for (int i = 0; i < kAnimationFrames; ++i) longest.Keep(Frame(renderer));
    return longest;
}

void Report(benchmark::State& state, const char* what, FrameTime worst) {
    state.counters["worst_ms"] = worst.wall;
    state.counters["worst_cpu_ms"] = worst.cpu;
    state.counters["target_ms"] = kTargetMs;
    std::printf("%s: longest frame %.2f ms, %.2f ms of CPU (target <= %.0f ms)\n", what, worst.wall, worst.cpu,
                kTargetMs);
}

void BM_FirstOpening(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto kind = static_cast<UIPanelType>(state.range(0));
    FrameTime worst;
    for (auto _ : state) {
        std::unique_ptr<SdlRenderer> renderer = Backdrop();
        const FrameTime t = Opening(*renderer, kind);
        worst.Keep(t);
        state.SetIterationTime(t.wall / 1000);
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
    FrameTime worst;
    for (auto _ : state) {
        UIManager::Instance().ClosePanel();
        for (int i = 0; i < kAnimationFrames; ++i) Frame(*renderer);
        const FrameTime t = Opening(*renderer, UIPanelType::UISettingSolitaire);
        worst.Keep(t);
        state.SetIterationTime(t.wall / 1000);
    }
    Report(state, "cached opening", worst);
    renderer.reset();
    Engine::Reset();
}
// The panel's own share of the first opening: the template built, the panel entered and the
// frame's logic run, without drawing.
void BM_FirstOpeningLogic(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FrameTime worst;
    for (auto _ : state) {
        std::unique_ptr<SdlRenderer> renderer = Backdrop();
        const FrameTime t = Timed([] {
            UIManager::Instance().OpenPanel(UIPanelType::UISettingSolitaire);
            Engine::Get().Tick(kFrame);
        });
        worst.Keep(t);
        state.SetIterationTime(t.wall / 1000);
    }
    Report(state, "first opening without drawing", worst);
    Engine::Reset();
}
BENCHMARK(BM_FirstOpeningLogic)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CachedOpening)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
