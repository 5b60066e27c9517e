// Start-up cost of the mall's balance grids: reading, descrambling and checking all 63 assets.
// Budget: 30 ms for the whole read on the main thread while the next scene loads.
#include <benchmark/benchmark.h>

#include "game/app/DataUtil.h"

namespace {

void BM_ReadAllGrids(benchmark::State& state)
{
    for (auto _ : state) {
        DataUtil::Reset();
        DataUtil::GetLayerData();
        benchmark::DoNotOptimize(DataUtil::levelData.Get(29, 799, 0).data());
    }
    state.counters["budget_ms"] = 30;
}
BENCHMARK(BM_ReadAllGrids)->Unit(benchmark::kMillisecond);

void BM_DescrambleOneFloor(benchmark::State& state)
{
    std::optional<std::vector<std::uint8_t>> bytes = DataUtil::ReadPackagedAsset("DataEn/30");
    if (!bytes) {
        state.SkipWithError("DataEn/30 is not packaged");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(DataUtil::GetEncryptString(*bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(BM_DescrambleOneFloor);

} // namespace

BENCHMARK_MAIN();
