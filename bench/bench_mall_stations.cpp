// The running mall's costs, in the Time column:
//   BM_MallFrame            one logic frame of a full mall (30 floors, 180 clerks, every manager
//                           boosting, the car and 5 porters moving). Target: <= 0.3 ms.
//   BM_WalletChangeX50      a wallet change refreshing the 30 stores' upgrade buttons in x50
//                           mode, the shaft's and the warehouse's arrows. Target: <= 150 us.
//   BM_MaxSearch/...        each largest-upgrade search from level 0 with an ample wallet.
//                           Target: <= 3 us.
//   BM_BuildMall            building a full mall's tower (templates, floors, stores) up to its
//                           first frame. Target: <= 40 ms.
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
#include "engine/ui/Canvas.h"
#include "game/app/CoinShopLink.h"
#include "game/app/DataManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/MallTemplates.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseController.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFloors = 30;

// A null pointer is skipped, so the lookups below can be passed straight in even where there is no
// manager. The boost time is set far beyond what a run could use up, so no boost should lapse
// between the first measured frame and the last.
void Boosting(const std::shared_ptr<BoostManager>& m) {
    if (!m) return;
    m->leftBoostTime = 1e9f;
}

// A player far into the first mall: every floor open at level 250 with its manager, the
// elevator and the warehouse open with five porters, every manager boosting.
class FullMall {
public:
    // The engine state, prefs, data path and singletons are process-wide, and the folder name
    // depends only on the process id, so just one FullMall may be alive at a time: a second would
    // wipe the first one's folder and reset its models. Old singletons are dropped once the new
    // path and empty prefs are in place, and the model references are taken only after that, so
    // they point at fresh instances.
    FullMall() : m_dir(fs::temp_directory_path() / ("qv-bench-mall-" + std::to_string(getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        engine::Engine::Reset();
        engine::Paths::SetPersistentDataPath(m_dir);
        engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
        SingletonRegistry::ResetAll();
        CoinShopLink::SetOpener([] {});
        MallTemplates::Register();
        DataManager& data = DataManager::Instance();
        data.ChangeCash(0, BigNum("1ab"));
        DataMangagerStore& stores = DataMangagerStore::Instance();
        StoreManagerModel& managers = StoreManagerModel::Instance();
        for (int i = 0; i < kFloors; ++i) {
            stores.SetStoreOpen(i);
            stores.SetStoreLevel(i, 250);
            // A floor that already has a manager after opening keeps it, so no floor gets a second
            // one here.
            if (!managers.GetStoreManager(i)) managers.NewStoreManager(i, "10");
        }
        ElevatorDataManager::Instance().SetLevel(300);
        WarehouseDataManager::Instance().SetLevel(300);
        WarehouseDataManager::Instance().SetPorterFirstStartWork();
        // Both open flags go into the prefs before Build creates the tower, so they are already
        // there when its objects first run.
        engine::Prefs::Get().SetInt(ElevatorRoom::kRoomOpenKey, 1);
        engine::Prefs::Get().SetInt(WarehouseController::kOpenKey, WarehouseController::kFlagSet);
        for (int i = 0; i < kFloors; ++i) Boosting(managers.GetStoreManager(i));
        Boosting(ElevatorManagerModel::Instance().GetManager(0));
        Boosting(WarehouseManagerModel::Instance().GetManager(0));
    }
    // The engine goes first, while the singletons, prefs and data path are still in place for
    // objects being torn down. The folder goes last, once the path no longer points to it.
    ~FullMall() {
        engine::Engine::Reset();
        SingletonRegistry::ResetAll();
        engine::Prefs::Set(nullptr);
        engine::Paths::ClearPersistentDataPath();
        fs::remove_all(m_dir);
    }

    // Needs a living FullMall, whose constructor registers the templates and fills the models. The
    // two ticks belong to the build and so count in BM_BuildMall's time. The caller may destroy
    // the returned canvas, otherwise it stays until the engine is reset.
    static engine::GameObject* Build() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::Resources::Instantiate("MallTower", canvas);
        engine::Engine::Get().Tick(kFrame);
        engine::Engine::Get().Tick(kFrame);
        return canvas;
    }
    // The cast drops any fraction, so 20 seconds gives about 1,200 ticks, and float rounding can
    // cost the last one.
    static void Run(float seconds) {
        for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) engine::Engine::Get().Tick(kFrame);
    }

private:
    fs::path m_dir;
};

void BM_MallFrame(benchmark::State& state) {
    FullMall mall;
    FullMall::Build();
    // Runs the mall in before timing, so the loop measures a busy mall and not one that has just
    // been built.
    FullMall::Run(20);
    for (auto _ : state) engine::Engine::Get().Tick(kFrame);
}
BENCHMARK(BM_MallFrame)->Unit(benchmark::kMicrosecond);

void BM_WalletChangeX50(benchmark::State& state) {
    FullMall mall;
    FullMall::Build();
    DataMangagerStore::Instance().SetUpgradeSteps(0, 2);
    DataManager& data = DataManager::Instance();
    const BigNum step(1.0f);
    int sign = 1;
    for (auto _ : state) {
        // Adds 1 and takes it away in turn, so the balance does not drift however many iterations
        // run. Nothing ticks here: only work done inside the call is timed.
        data.ChangeCash(0, sign > 0 ? step : BigNum(0.0f) - step);
        sign = -sign;
    }
}
BENCHMARK(BM_WalletChangeX50)->Unit(benchmark::kMicrosecond);

// The argument picks the model: 0 the first floor's store, 1 the elevator, and anything else, here
// 2, the warehouse. The searches run on the models alone, so no tower is built.
void BM_MaxSearch(benchmark::State& state) {
    FullMall mall;
    const BigNum ample("1bz");
    int steps = 0;
    BigNum cash;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: DataMangagerStore::Instance().GetMaxSpendCash(0, 0, ample, steps, cash); break;
        case 1: ElevatorDataManager::Instance().GetMaxSpendCash(0, ample, steps, cash); break;
        default: WarehouseDataManager::Instance().GetMaxSpendCash(0, ample, steps, cash); break;
        }
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_MaxSearch)->Arg(0)->Arg(1)->Arg(2)->ArgName("store_elevator_warehouse")->Unit(benchmark::kMicrosecond);

void BM_BuildMall(benchmark::State& state) {
    FullMall mall;
    for (auto _ : state) {
        engine::GameObject* canvas = FullMall::Build();
        state.PauseTiming();
        // Without this, towers would pile up and the ticks in each later Build would also run the
        // earlier ones. The extra tick keeps work left over from the teardown out of the next
        // timed build.
        engine::GameObject::DestroyImmediate(canvas);
        engine::Engine::Get().Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMall)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
