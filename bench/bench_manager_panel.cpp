// The manager panels' costs, in the Time column:
//   BM_ManagerPanelRedraw   one redraw of the store manager panel with 60 unassigned managers
//                           (its lists rebuilt, 70 cards with their heads) and the frame that
//                           lets the old cards go. Target: <= 3 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "game/app/CoinShopLink.h"
#include "game/app/DataManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/mall/management/UIStoreManagers.h"
#include "game/mall/simulation/MallTemplates.h"
#include "game/mall/simulation/StoreManagerModel.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kManagers = 60;

// Sets up the global engine, prefs and singletons for one run and undoes it in the destructor, so
// a benchmark declares it before it touches any singleton.
class Roster60 {
public:
    // The process id in the folder name keeps two runs at once apart, and the removal first clears
    // what an earlier process with the same id left.
    Roster60() : m_dir(fs::temp_directory_path() / ("qv-bench-managers-" + std::to_string(getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        engine::Engine::Reset();
        engine::Paths::SetPersistentDataPath(m_dir);
        engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
        SingletonRegistry::ResetAll();
        CoinShopLink::SetOpener([] {});
        MallTemplates::Register();
        DataManager::Instance().ChangeCash(0, BigNum("1ab"));
        StoreManagerModel& managers = StoreManagerModel::Instance();
        // Runs only when store 0 has no manager yet, so the loop's 60 come on top of that one.
        if (!managers.GetStoreManager(0)) managers.NewStoreManager(0, "10");
        for (int i = 0; i < kManagers; ++i) managers.NewStoreManager(0, "10");
    }
    // The engine and the singletons go first, while the prefs and the data path are still set; the
    // folder goes last.
    ~Roster60() {
        engine::Engine::Reset();
        SingletonRegistry::ResetAll();
        engine::Prefs::Set(nullptr);
        engine::Paths::ClearPersistentDataPath();
        fs::remove_all(m_dir);
    }

private:
    fs::path m_dir;
};

void BM_ManagerPanelRedraw(benchmark::State& state) {
    Roster60 roster;
    UIStoreManagers::layer = 0;
    UIManager::Instance().OpenPanel(UIPanelType::UIStoreManagers);
    // Thirty frames of 1/60 s, half a second of game time, pass untimed, so the opening stays out
    // of the figure.
    for (int f = 0; f < 30; ++f) engine::Engine::Get().Tick(kFrame);
    UIBasePanel* panel = UIManager::Instance().GetPanel(UIPanelType::UIStoreManagers);
    for (auto _ : state) {
        // The panel pointer is fetched once, so the panel has to stay open for the whole loop.
        panel->RefreshContent();
        engine::Engine::Get().Tick(kFrame);
    }
}
BENCHMARK(BM_ManagerPanelRedraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
