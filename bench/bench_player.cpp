// Cost of one coin change of the player data with its preference write, on the real file-backed
// store, in ns per change (the Time column). Target: <= 5000 ns.
// The store commits the frame's writes when the frame ends, so a frame is ticked after every
// 64 changes and its commit is spread over them; the second row pays a commit per change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefs.h"
#include "game/app/CoinShopLink.h"
#include "game/app/DataManager.h"
#include "game/app/SingletonRegistry.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChangesPerFrame = 64;

// A data folder of its own for one run, removed afterwards.
class BenchData {
public:
    BenchData() : m_dir(fs::temp_directory_path() / ("qv-bench-player-" + std::to_string(getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        engine::Engine::Reset();
        engine::Paths::SetPersistentDataPath(m_dir);
        engine::Prefs::Set(std::make_unique<engine::SqlitePrefs>(m_dir / engine::SqlitePrefs::kFileName));
        SingletonRegistry::ResetAll();
        CoinShopLink::SetOpener([] {});
        DataManager::Instance();
        engine::Engine::Get().Tick(1.0f / 60.0f);
    }
    ~BenchData() {
        SingletonRegistry::ResetAll();
        engine::Prefs::Set(nullptr);
        engine::Paths::ClearPersistentDataPath();
        engine::Engine::Reset();
        fs::remove_all(m_dir);
    }

private:
    fs::path m_dir;
};

void BM_ChangeCoinsCount(benchmark::State& state) {
    BenchData data;
    DataManager& dm = DataManager::Instance();
    int sign = 1;
    int inFrame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dm.ChangeCoinsCount(sign));
        sign = -sign;
        if (++inFrame == kChangesPerFrame) {
            engine::Engine::Get().Tick(1.0f / 60.0f);
            inFrame = 0;
        }
    }
}
BENCHMARK(BM_ChangeCoinsCount)->Unit(benchmark::kNanosecond);

// A change in every frame: the frame's commit is paid by one write.
void BM_ChangeCoinsCountOnePerFrame(benchmark::State& state) {
    BenchData data;
    DataManager& dm = DataManager::Instance();
    int sign = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dm.ChangeCoinsCount(sign));
        sign = -sign;
        engine::Engine::Get().Tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_ChangeCoinsCountOnePerFrame)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
