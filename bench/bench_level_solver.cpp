// The deal solver on the largest packaged level's first-play deal (target: decided in 1 s or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "tools/solver/DealSolver.h"

namespace {

constexpr int kPackagedLevels = 3;

DealSolver::Deal LargestDeal() {
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    LevelDataManager& levels = LevelDataManager::Instance();
    DealSolver::Deal largest;
    for (int level = 1; level <= kPackagedLevels; ++level) {
        if (!levels.GenarateLevelData(level)) continue;
        DealSolver::Deal d = DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level));
        if (d.table.size() + d.stock.size() > largest.table.size() + largest.stock.size()) largest = std::move(d);
    }
    return largest;
}

void BM_SolveLargestLevel(benchmark::State& state) {
    const DealSolver::Deal deal = LargestDeal();
    std::size_t states = 0;
    for (auto _ : state) {
        DealSolver solver;
        const DealSolver::Verdict v = solver.Solve(deal);
        states = v.states;
        benchmark::DoNotOptimize(v.best);
    }
    state.counters["cards"] = static_cast<double>(deal.table.size() + deal.stock.size());
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
