// The income side of the malls, in the Time column:
//   BM_OfflineEarnings7Days   one mall's earnings over 7 days away with all 8 boosts and the ad
//                             boost running, read from the store as the pop-up reads them.
//                             Target: <= 3 us.
//   BM_CollectMenuRefresh     the collect menu's waiting cash of all 15 malls and the three
//                             totals, with the same boosts running. Target: <= 100 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/AwayCollect.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/WareHouseBoosters.h"

namespace {

// Every boost kind and every mall's ad boost running, each mall left a week ago with income.
void BoostedMalls() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Engine::Reset();
    SingletonRegistry::ResetAll();
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    TimeManager::CreatTimeManager();
    DataManager& data = DataManager::Instance();
    BoosterDataManager& boosts = BoosterDataManager::Instance();
    for (int k = 0; k < kTimedBoosterCount; ++k) {
        const auto type = static_cast<BOOSTER_TYPE>(k);
        const auto time = static_cast<BOOSTER_TIME>(k % kBoosterDurationCount);
        boosts.ChangeBooster(type, 1, time);
        boosts.UseBooster(type, time);
    }
    TimeManager& clock = *TimeManager::Instance();
    for (int c = 0; c < AwayCollect::kCashTypes; ++c)
        for (int b = 0; b < AwayCollect::kBuildings; ++b) {
            data.SetIdleCash(c, b, BigNum("1.5K"));
            TimeManager::AddVideoBoosterTime(c, b);
            clock.dateTime = clock.dateTime.AddSeconds(-7 * 86400.0);
            TimeManager::SetLeftBuidingDeltaTime(c, b);
            clock.dateTime = clock.dateTime.AddSeconds(7 * 86400.0);
        }
}

void BM_OfflineEarnings7Days(benchmark::State& state) {
    BoostedMalls();
    for (auto _ : state) benchmark::DoNotOptimize(WareHouseBoosters::GetIdleCashByTime(604800, 0, 0));
}
BENCHMARK(BM_OfflineEarnings7Days);

void BM_CollectMenuRefresh(benchmark::State& state) {
    BoostedMalls();
    for (auto _ : state) benchmark::DoNotOptimize(AwayCollect::Compute());
}
BENCHMARK(BM_CollectMenuRefresh);

} // namespace

BENCHMARK_MAIN();
