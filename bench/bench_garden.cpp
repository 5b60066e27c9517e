// The farm garden: building its view when it is first shown, with the five shelves of a new
// garden and with sixty of a long-played one, and one pour of experience into the growing step.
// Targets: 5 shelves <= 3 ms, 60 shelves <= 25 ms; AddExp <= 2 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/app/SingletonRegistry.h"
#include "game/farm/GardenTemplates.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"

namespace {

using namespace engine;

GameObject* FreshArea(int shelves) {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    Prefs::Set(std::make_unique<MemoryPrefs>());
    Prefs::Get().SetInt(ShelvesModel::kCurShelfKey, shelves - 1);
    Prefs::Get().SetInt(ShelvesModel::kTotalCountKey, shelves);
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    GameObject* area = GameObject::Create("TopArea", root);
    area->transform().SetSize({720, 880});
    return area;
}

void BM_BuildGarden(benchmark::State& state) {
    GardenTemplates::Register();
    const int shelves = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* area = FreshArea(shelves);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Resources::Instantiate(ShelvesController::kTemplate, area));
    }
    state.counters["shelves"] = shelves;
}
BENCHMARK(BM_BuildGarden)->Arg(5)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_AddExp(benchmark::State& state) {
    FreshArea(ShelvesModel::kMinShelves);
    ShelvesModel& model = ShelvesModel::Instance();
    model.Init();
    for (auto _ : state) {
        // One point at a time never fills the step within the run, so every pour takes.
        if (model.GetUpgradeLeftExp() < 2) model.SetCurrenteExp(0);
        benchmark::DoNotOptimize(model.AddExp(1));
    }
}
BENCHMARK(BM_AddExp)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
