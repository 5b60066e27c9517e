// The pinball jackpot while a ball falls: one frame of the open board (the physics' fixed step
// with its contacts, the sliding slot, the turning obstacles, the pegs lighting up and the views
// following them), and the same frame drawn by the offscreen renderer.
// Target: a frame <= 0.2 ms (release build). Each drop starts afresh once the ball has landed.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/art/GameArt.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/JackpotTemplates.h"
#include "game/liveops/UIJackpot.h"
#include "game/liveops/UIPinball.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// The board open over a backdrop, its opening animation over, with coins for every drop.
UIJackpot* OpenBoard() {
    Engine::Reset();
    // Each drop's report line would be timed with the frame.
    Log::SetMinLevel(LogLevel::Error);
    SingletonRegistry::ResetAll();
    Prefs::Set(std::make_unique<MemoryPrefs>());
    GameArt::Register();
    AppTemplates::Register();
    JackpotTemplates::Register();
    LevelDataManager::Instance().SetOpenLevelsCount(12);
    DataManager::Instance().ChangeCoinsCount(1000000);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    UIRootView::Create();
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
    for (int i = 0; i < 30; ++i) Engine::Get().Tick(kFrame);
    return UIJackpot::Instance();
}

// Keeps a ball in the air: a new drop whenever the board is ready, and the drop's one-second
// wait run through.
void KeepFalling(UIJackpot& board) {
    if (JackpotModle::Instance().GetJackpotType() != JackpotType::Loading) return;
    board.ButtonDrop();
    for (int i = 0; i < 61; ++i) Engine::Get().Tick(kFrame);
}

void BM_JackpotFrameFalling(benchmark::State& state) {
    UIJackpot* board = OpenBoard();
    for (auto _ : state) {
        state.PauseTiming();
        KeepFalling(*board);
        state.ResumeTiming();
        Engine::Get().Tick(kFrame);
    }
}
BENCHMARK(BM_JackpotFrameFalling)->Unit(benchmark::kMicrosecond);

void BM_JackpotFrameFallingDrawn(benchmark::State& state) {
    UIJackpot* board = OpenBoard();
    auto renderer = SdlRenderer::Offscreen(450, 800);
    renderer->Render();
    for (auto _ : state) {
        state.PauseTiming();
        KeepFalling(*board);
        state.ResumeTiming();
        Engine::Get().Tick(kFrame);
        renderer->Render();
    }
}
BENCHMARK(BM_JackpotFrameFallingDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
