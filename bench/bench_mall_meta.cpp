// The mall's bulk price table and chests, in the Time column:
//   BM_BuildBulkUpgradeTable  building the summed 10- and 100-level elevator prices of all
//                             2,400 levels from the loaded grid, as the first use does.
//                             Target: <= 1 ms.
//   BM_LegendaryChest         drawing the cards of one Legendary chest. Target: <= 5 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/DataUtil.h"
#include "game/app/SingletonRegistry.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"

namespace {

void FreshProcess() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Engine::Reset();
    SingletonRegistry::ResetAll();
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
}

void BM_BuildBulkUpgradeTable(benchmark::State& state) {
    FreshProcess();
    DataUtil::GetLayerData();
    for (auto _ : state) {
        WarehouseDataManager::ResetTable();
        benchmark::DoNotOptimize(&WarehouseDataManager::open10_100Cash());
    }
}
BENCHMARK(BM_BuildBulkUpgradeTable)->Unit(benchmark::kMicrosecond);

void BM_LegendaryChest(benchmark::State& state) {
    FreshProcess();
    engine::Random::Seed(7);
    for (auto _ : state) benchmark::DoNotOptimize(ChestModel::NewOneChest(ChestType::Legendary));
}
BENCHMARK(BM_LegendaryChest);

} // namespace

BENCHMARK_MAIN();
