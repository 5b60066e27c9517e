// The home view's level map over all 260 levels: building it (the three pages with their 52
// recycled buttons, numbered and drawn from the level records) and one logic frame while the
// player drags it up the path. Targets: build <= 15 ms; a scrolling frame <= 0.2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/SingletonRegistry.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/ScrollLevelMap.h"
#include "game/cardgame/progression/ScrollLevelMapTemplate.h"

namespace {

using namespace engine;

// A player with every level open and won, so every button reads its records.
GameObject* FreshView() {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    Prefs::Set(std::make_unique<MemoryPrefs>());
    LevelDataManager& levels = LevelDataManager::Instance();
    for (int level = 1; level < levels.levelIndexMax; ++level) {
        levels.AddOneLevelWinTimes(level);
        levels.SetLevelStarCount(level, 1 + level % 3);
        levels.SetStarCollected(level);
    }
    levels.SetOpenLevelsCount(levels.levelIndexMax);
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    return root;
}

void BM_BuildLevelMapOf260Levels(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* view = FreshView();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ScrollLevelMapTemplate::Build(view));
    }
    state.counters["target_ms"] = 15;
    Engine::Reset();
}
BENCHMARK(BM_BuildLevelMapOf260Levels)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_ScrollTheLevelMap(benchmark::State& state) {
    ScrollLevelMap* map = ScrollLevelMapTemplate::Build(FreshView());
    ScrollRect* scroll = map->scrollRect.Get();
    scroll->SetScrollOffset({0, scroll->maxScrollOffset().y}); // from the first level upwards
    Engine::Get().Tick(1.0f / 60);
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Vec2 offset = scroll->scrollOffset();
        offset.y -= 40; // a brisk drag, a page about every 50 frames
        if (offset.y < 0) offset.y = scroll->maxScrollOffset().y;
        scroll->SetScrollOffset(offset);
        Engine::Get().Tick(1.0f / 60);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_frame_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_frame_ms"] = times.back();
    state.counters["target_ms"] = 0.2;
    Engine::Reset();
}
BENCHMARK(BM_ScrollTheLevelMap)->Iterations(1500)->Unit(benchmark::kMillisecond);

// Each figure as one line beside its target.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_name.function_name.find("Build") != std::string::npos)
                std::printf("building the level map of 260 levels: %.3f ms (target <= 15 ms)\n", r.GetAdjustedRealTime());
            else
                std::printf("level map scrolling: %.4f ms of logic per frame, 99th percentile %.3f ms, worst %.3f ms "
                            "(target <= 0.2 ms)\n",
                            r.GetAdjustedCPUTime(), r.counters.at("p99_frame_ms").value,
                            r.counters.at("worst_frame_ms").value);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
