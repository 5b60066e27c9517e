// Two costs of the mall screen. Targets: building a full mall's screen (30 open floors with
// their stores, the elevator, the warehouse and the heads-up display) <= 40 ms; an assignment
// on a 60-manager store roster, with its two record-file writes, <= 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "game/app/CoinShopLink.h"
#include "game/app/DataManager.h"
#include "game/app/DataUtil.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TimeManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/MallScreen.h"
#include "game/mall/simulation/MallTemplates.h"
#include "game/mall/simulation/StoreManagerModel.h"

namespace {

namespace fs = std::filesystem;

// A fresh player in a data folder of its own, removed afterwards.
class BenchMall {
public:
    BenchMall() : m_dir(fs::temp_directory_path() / ("qv-bench-mall-" + std::to_string(getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        engine::Engine::Reset();
        engine::Paths::SetPersistentDataPath(m_dir);
        engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
        SingletonRegistry::ResetAll();
        CoinShopLink::SetOpener([] {});
        DataManager::Instance();
        TimeManager::CreatTimeManager();
    }
    ~BenchMall() {
        SingletonRegistry::ResetAll();
        engine::Prefs::Set(nullptr);
        engine::Paths::ClearPersistentDataPath();
        engine::Engine::Reset();
        fs::remove_all(m_dir);
    }

private:
    fs::path m_dir;
};

void BM_BuildFullMallScreen(benchmark::State& state) {
    BenchMall mall;
    DataUtil::GetLayerData();
    MallTemplates::Register();
    MallScreen::Register();
    for (int layer = 0; layer < DataMangagerStore::kLayerCount; ++layer) DataMangagerStore::Instance().SetStoreOpen(layer);
    for (auto _ : state) {
        engine::GameObject* screen = engine::Resources::Instantiate(std::string(MallScreen::kTemplate));
        engine::Engine::Get().Tick(1.0f / 60.0f);  // the stations start and build the floors
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(screen);
        engine::Engine::Get().Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildFullMallScreen)->Unit(benchmark::kMillisecond);

void BM_AssignOnA60ManagerRoster(benchmark::State& state) {
    BenchMall mall;
    StoreManagerModel& roster = StoreManagerModel::Instance();
    for (int i = 0; i < 60; ++i) roster.NewStoreManager(i % DataMangagerStore::kLayerCount, "1K");
    int layer = 0;
    for (auto _ : state) {
        const BoostManager waiting = *roster.GetUnuseStoreManager(0);
        benchmark::DoNotOptimize(roster.StoreMangagerAssign(waiting, layer));
        layer = (layer + 1) % DataMangagerStore::kLayerCount;
    }
}
BENCHMARK(BM_AssignOnA60ManagerRoster)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
