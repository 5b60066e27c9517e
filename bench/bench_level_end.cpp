// The level-end count-up, headless on the virtual clock at 60 frames a second:
// - the steps a count-up of the largest total takes (target: at most 37, whatever the total);
// - one logic frame of the level-end panel while its three lines count up (each frame does at
//   most one step of each line; target <= 0.2 ms);
// - one logic frame while 1500 points pour in 15 bursts over a garden of five bloomed shelves
//   (target <= 0.3 ms).
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/farm/GardenTemplates.h"
#include "game/farm/ShelvesModel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The largest total a line can hold and still be added to a balance.
constexpr int kLargestTotal = INT_MAX / 2;

void BM_CountUpStepsOfLargestTotal(benchmark::State& state) {
    int steps = 0;
    for (auto _ : state) {
        const int step = GameEndWinPoints::CountUpStep(kLargestTotal);
        int counted = 0;
        steps = 0;
        do {
            counted += std::min(step, kLargestTotal - counted);
            ++steps;
        } while (counted < kLargestTotal);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["steps"] = steps;
    state.counters["target_steps"] = 37;
    std::printf("count-up of %d: %d steps (target <= 37)\n", kLargestTotal, steps);
}
BENCHMARK(BM_CountUpStepsOfLargestTotal);

// The game scene on its finish view with the level-end panel of a won level just opened; with
// `bloomedShelves` above 0, over a garden whose lowest shelves have all grown.
bool OpenLevelEnd(int bloomedShelves = 0) {
    static std::string dir = [] {
        char tmpl[] = "/tmp/qv_bench_level_end_XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    engine::Engine::Reset();
    SingletonRegistry::ResetAll();
    engine::Paths::SetPersistentDataPath(dir);
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    engine::Audio::Set(std::make_shared<engine::NullAudio>());
    GameScenes::Register();
    ProgressionTemplates::Register();
    if (bloomedShelves > 0) {
        GardenTemplates::Register();
        engine::Prefs::Get().SetInt(ShelvesModel::kCurShelfKey, bloomedShelves);
        engine::Prefs::Get().SetInt(ShelvesModel::kTotalCountKey, bloomedShelves + 1);
    }
    engine::SceneManager::Get().LoadScene(GameScenes::kGame);
    for (int i = 0; i < 120; ++i) engine::Engine::Get().Tick(kFrame);
    BottomViewsManager* views = BottomViewsManager::Instance();
    if (!views) return false;
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentLevel(1);
    levels.SetLevelStarCount(1, 3);
    levels.AddOneLevelWinTimes(1);
    levels.SetCurrentPoints(kLargestTotal);
    views->ChangeView(BottomViewType::ViewFinish);
    engine::Engine::Get().Tick(kFrame);
    UIGameEnd::type = UIGameEnd::kWin;
    UIManager::Instance().OpenPanel(UIPanelType::UIGameEnd);
    return UIGameEnd::Instance() != nullptr;
}

void BM_LevelEndFrameDuringCountUp(benchmark::State& state) {
    if (!OpenLevelEnd()) {
        state.SkipWithError("no level-end panel");
        return;
    }
    // Past the stars: 0.8 s and 0.7 s for each of the three.
    for (int i = 0; i < 60 * 3; ++i) engine::Engine::Get().Tick(kFrame);
    GameEndWinPoints* points = UIGameEnd::Instance()->gameEndWinPoints.Get();
    for (auto _ : state) {
        if (points->countingLines == 0) {
            state.PauseTiming();
            OpenLevelEnd();
            for (int i = 0; i < 60 * 3; ++i) engine::Engine::Get().Tick(kFrame);
            points = UIGameEnd::Instance()->gameEndWinPoints.Get();
            state.ResumeTiming();
        }
        engine::Engine::Get().Tick(kFrame);
    }
    state.counters["target_ms"] = 0.2;
}
BENCHMARK(BM_LevelEndFrameDuringCountUp)->Unit(benchmark::kMicrosecond);

constexpr int kBloomedShelves = 5;
constexpr int kPourPoints = 1500; // 15 bursts of 100, all taken by the growing step

// Past the stars and the count-up, with the points poured from a balance of kPourPoints.
GameEndWinPoints* StartPour() {
    if (!OpenLevelEnd(kBloomedShelves)) return nullptr;
    for (int i = 0; i < 60 * 5; ++i) engine::Engine::Get().Tick(kFrame);
    DataManager::Instance().ChangePointsCount(kPourPoints - DataManager::Instance().GetPointsCount());
    GameEndWinPoints* points = UIGameEnd::Instance()->gameEndWinPoints.Get();
    points->OnButtonOKTaped();
    return points->isPouring ? points : nullptr;
}

void BM_LevelEndFrameWhilePouring(benchmark::State& state) {
    GameEndWinPoints* points = StartPour();
    if (!points) {
        state.SkipWithError("no pouring");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        // The bursts take off over 1.2 s and land 0.8 s later: every frame of those 2 s counts.
        if (++frames > 120) {
            state.PauseTiming();
            StartPour();
            frames = 1;
            state.ResumeTiming();
        }
        engine::Engine::Get().Tick(kFrame);
    }
    state.counters["target_ms"] = 0.3;
}
BENCHMARK(BM_LevelEndFrameWhilePouring)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
