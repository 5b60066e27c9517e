// The level generator, one level at a time (the whole set's target: 260 levels with the report
// in 5 minutes or less on 8 cores).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

void BM_GenerateLevel(benchmark::State& state) {
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    const int level = static_cast<int>(state.range(0));
    bool ok = false;
    for (auto _ : state) {
        const LevelGenerator::Level l = LevelGenerator::Generate(level);
        ok = l.ok;
        benchmark::DoNotOptimize(l.xml.data());
    }
    state.counters["written"] = ok ? 1 : 0;
}
BENCHMARK(BM_GenerateLevel)->Arg(1)->Arg(31)->Arg(100)->Arg(200)->Arg(260)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
