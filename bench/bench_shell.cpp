// The app shell headless on the virtual clock at 60 frames a second:
// - frames from the loading scene's first frame to the home view shown, beside the loader's
//   step rule (nine steps of one 0.01 s wait and one frame each) plus 2;
// - one logic frame of the home view once it stands (target <= 0.2 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/GameScenes.h"
#include "game/app/SingletonRegistry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Each of the nine steps waits 0.01 s (one frame at 60 a second) and then one frame more.
constexpr int kStepRuleFrames = 9 * 2;

void FreshInstall() {
    static std::string dir = [] {
        char tmpl[] = "/tmp/qv_bench_shell_XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    engine::Engine::Reset();
    SingletonRegistry::ResetAll();
    engine::Paths::SetPersistentDataPath(dir);
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    engine::Audio::Set(std::make_shared<engine::NullAudio>());
    GameScenes::Register();
}

bool HomeShown() {
    BottomViewsManager* views = BottomViewsManager::Instance();
    if (!views || views->currentType != BottomViewType::ViewIdleLumvo) return false;
    engine::GameObject* home = engine::GameObject::Find("BottomViews/ViewIdleLumvo");
    return home && home->activeInHierarchy();
}

// Frames from the loading scene to the home view; -1 when not within ten seconds.
int FramesToHome() {
    FreshInstall();
    engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
    for (int n = 1; n <= 600; ++n) {
        engine::Engine::Get().Tick(kFrame);
        if (HomeShown()) return n;
    }
    return -1;
}

void BM_LoadingToHomeFrames(benchmark::State& state) {
    int frames = -1;
    for (auto _ : state) frames = FramesToHome();
    state.counters["frames"] = frames;
    state.counters["target"] = kStepRuleFrames + 2;
    std::printf("loading -> home view: %d frames (step rule %d + 2 = %d)\n", frames, kStepRuleFrames,
                kStepRuleFrames + 2);
}
BENCHMARK(BM_LoadingToHomeFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HomeViewLogicFrame(benchmark::State& state) {
    if (FramesToHome() < 0) {
        state.SkipWithError("the home view never showed");
        return;
    }
    // Past the opening curtain and the home view's pop-up queue.
    for (int i = 0; i < 180; ++i) engine::Engine::Get().Tick(kFrame);
    for (auto _ : state) engine::Engine::Get().Tick(kFrame);
    state.counters["target_ms"] = 0.2;
}
BENCHMARK(BM_HomeViewLogicFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
