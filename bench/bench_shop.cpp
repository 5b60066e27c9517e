// The shop, in the Time column:
//   BM_PurchaseReportToCommittedGrant  one host report of a requested coin pack: the request
//                                      found and spent, the coins, the bonus check, the
//                                      confirmation panel, and the commit to the preference
//                                      file on disk. Target: <= 0.3 ms.
//   BM_CoinShopRefresh                 the coin shop's redraw of its offers and six gear slots
//                                      from the price tables and the wallet. Target: <= 0.2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefs.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/PurchaseGrants.h"
#include "game/app/PurchaseLedger.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/shop/UIShopCoins.h"

namespace fs = std::filesystem;

namespace {

// A fresh game with its panels, on a preference store of its own.
void FreshProcess(std::unique_ptr<engine::IPrefs> prefs) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Engine::Reset();
    SingletonRegistry::ResetAll();
    engine::Prefs::Set(std::move(prefs));
    AppTemplates::Register();
    engine::GameObject::Create(UIManager::kRootName);
    DataManager::Instance();
}

void BM_PurchaseReportToCommittedGrant(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("qv-bench-shop-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    FreshProcess(std::make_unique<engine::SqlitePrefs>(dir / "prefs.db"));
    constexpr int kCoinPack = 1;
    for (auto _ : state) {
        state.PauseTiming();
        UIManager::Instance().ClosePanel();
        PurchaseLedger::Request(kCoinPack);
        state.ResumeTiming();
        PurchaseGrants::Grant(kCoinPack);
    }
    engine::Engine::Reset();
    engine::Prefs::Set(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(BM_PurchaseReportToCommittedGrant)->Unit(benchmark::kMicrosecond);

void BM_CoinShopRefresh(benchmark::State& state) {
    FreshProcess(std::make_unique<engine::MemoryPrefs>());
    DataMangagerStore::Instance().SetStoreOpen(UIShopCoins::kGearStoreFloor);
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
    auto* shop = dynamic_cast<UIShopCoins*>(UIManager::Instance().GetPanel(UIPanelType::UIShopCoins));
    if (!shop) {
        state.SkipWithError("no coin shop");
        return;
    }
    for (auto _ : state) shop->RefreshContent();
    engine::Engine::Reset();
}
BENCHMARK(BM_CoinShopRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
