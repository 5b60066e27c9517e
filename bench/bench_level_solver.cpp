// The deal solver on the first-play deal of the shipped level with the most cards, with the
// budgets the generator places targets with (target: decided, scores included, in 1 s or less).
// Also the search for a clearing line alone, as the generator runs it on its shuffle sample.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/solver/DealSolver.h"

namespace {

DealSolver::Deal LargestDeal(int& level) {
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    LevelDataManager& levels = LevelDataManager::Instance();
    DealSolver::Deal largest;
    for (int l = 1; l <= LevelDataManager::kLevelCount; ++l) {
        if (!levels.GenarateLevelData(l)) continue;
        DealSolver::Deal d = DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(l));
        if (d.table.size() + d.stock.size() > largest.table.size() + largest.stock.size()) {
            largest = std::move(d);
            level = l;
        }
    }
    return largest;
}

void Solve(benchmark::State& state, bool scores) {
    int level = 0;
    const DealSolver::Deal deal = LargestDeal(level);
    DealSolver::Verdict v;
    for (auto _ : state) {
        DealSolver solver = LevelGenerator::Solver();
        solver.scores = scores;
        v = solver.Solve(deal);
        benchmark::DoNotOptimize(v.best);
    }
    state.counters["level"] = level;
    state.counters["cards"] = static_cast<double>(deal.table.size() + deal.stock.size());
    state.counters["states"] = static_cast<double>(v.states);
    state.counters["won"] = v.winnable ? 1 : 0;
    state.counters["exact"] = v.exact ? 1 : 0;
}

void BM_SolveLargestLevel(benchmark::State& state) { Solve(state, true); }
void BM_ClearLargestLevel(benchmark::State& state) { Solve(state, false); }
BENCHMARK(BM_SolveLargestLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
