// The quests and the race: reading and checking the 32 quest definitions, asking for the
// current quest once it is cached, and one refresh of the race panel (both record files read,
// the standings, 26 rows filled).
// Targets: definitions <= 0.5 ms; CurrentQuest cached <= 1 us; race refresh <= 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/RecordWriter.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/liveops/QuestDefinitions.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/RaceTemplates.h"
#include "game/liveops/UIWeeklyRace.h"
#include "game/liveops/WeeklyRaceModel.h"

namespace {

using namespace engine;

void Fresh() {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    Prefs::Set(std::make_unique<MemoryPrefs>());
}

void BM_ReadQuestDefinitions(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(QuestDefinitions::Load().UsableCount());
}
BENCHMARK(BM_ReadQuestDefinitions)->Unit(benchmark::kMillisecond);

void BM_CurrentQuestCached(benchmark::State& state) {
    Fresh();
    QuestModel& model = QuestModel::Instance();
    model.CurrentQuest();
    for (auto _ : state) benchmark::DoNotOptimize(model.CurrentQuest().requireCount);
}
BENCHMARK(BM_CurrentQuestCached)->Unit(benchmark::kMicrosecond);

void BM_RaceRefresh(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv_bench_race";
    std::filesystem::create_directories(dir);
    Paths::SetPersistentDataPath(dir);
    Fresh();
    // Each opening's debug line would be timed as well.
    Log::SetMinLevel(LogLevel::Warning);
    RaceTemplates::Register();
    UIRootView::Create();
    UIManager::Instance().OpenPanel(UIPanelType::UIWeeklyRace);
    auto* race = static_cast<UIWeeklyRace*>(UIManager::Instance().GetPanel(UIPanelType::UIWeeklyRace));
    RecordWriter::Get().Wait();
    for (auto _ : state) race->RefreshContent();
    Engine::Reset();
    Paths::ClearPersistentDataPath();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RaceRefresh)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
