/*
 * Sets up a player with 500 coins and at least twelve open levels, opens the jackpot board over a
 * plain sky and presses its drop button 0.3 seconds later.
 */
#include "desktop/JackpotCheckScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/UIJackpot.h"

using namespace engine;

namespace {

constexpr int kCoins = 500;
constexpr int kOpenLevels = 12;
constexpr float kDropAfter = 0.3f;

void Build() {
    DataManager& data = DataManager::Instance();
    AudioManager::CreatAudioManager();
    data.ChangeCoinsCount(kCoins - data.GetCoinsCount());
    // Progress is only ever raised here: 5 open levels become 12, while 30 stay 30.
    LevelDataManager::Instance().SetOpenLevelsCount(std::max(kOpenLevels, LevelDataManager::Instance().OpenLevelsCount()));
    JackpotModle::Instance().IsValid();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    UIRootView::Create();
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
    // The board is looked up when the delay ends, not when it starts, and without one nothing is
    // dropped.
    Tweens::DelayedCall(canvas, kDropAfter, [] {
        if (UIJackpot* board = UIJackpot::Instance()) board->ButtonDrop();
    });
}

} // namespace

void JackpotCheckScene::Register() { SceneManager::Get().Register(kName, Build); }
