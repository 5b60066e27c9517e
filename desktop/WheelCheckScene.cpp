/*
 * Registers four check screens on the home view, all with the progress and coins that Player sets.
 * Three of them open a wheel the way a player would reach it, then leave a delayed call that taps
 * its spin button; the fourth just opens the free-gift panel. Panels are looked up by kind when
 * needed, and a missing one ends that step quietly.
 */
#include "desktop/WheelCheckScene.h"

#include "desktop/PanelCheckScene.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/UIPowerUps.h"
#include "game/liveops/UIBonus.h"
#include "game/liveops/UIDailyBoosterWheel.h"
#include "game/liveops/UILuckyWheel.h"
#include "game/liveops/UIWinMovesWheel.h"
#include "game/liveops/WheelTemplates.h"
#include "game/shop/VideoGiftItem.h"

using namespace engine;

namespace {

// Seconds a wheel panel gets to open before its spin is tapped.
constexpr float kOpenSettle = 0.5f;
constexpr int kOpenLevels = 20;
constexpr int kCoins = 300;

// Far enough along for every wheel, with coins for the paid spins.
void Player() {
    LevelDataManager::Instance().SetOpenLevelsCount(kOpenLevels);
    DataManager& data = DataManager::Instance();
    // The call takes a difference, not a total: a player with 450 coins gets -150, so the balance
    // ends at 300 whatever it was.
    data.ChangeCoinsCount(kCoins - data.GetCoinsCount());
}

// The check run has no server: the clock stands in for its answer.
void NetworkTime() {
    if (TimeManager* clock = TimeManager::Instance()) clock->isNetworkTimeReady = true;
}

// Null when the panel is absent or is not a T, so the result needs a test before use.
template <class T>
T* Panel(UIPanelType kind) {
    return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
}

// Taps the spin of the wheel on top once it has opened.
template <class T>
void SpinWhenOpen(UIPanelType kind) {
    // This object exists to carry the delayed call. The wheel is looked up when the delay ends
    // instead of being captured now, so a panel closed meanwhile is skipped, not used after it is
    // gone.
    GameObject* waiter = GameObject::Create("wheel_check_spin");
    Tweens::DelayedCall(waiter, kOpenSettle, [kind] {
        if (T* wheel = Panel<T>(kind)) wheel->OnButtonSpinTaped();
    });
}

VideoGiftItem* FreeGift() {
    // The path spells out the object names of the home view, so renaming one of them makes this
    // return null.
    GameObject* gift = GameObject::Find(std::string("BottomViews/ViewIdleLumvo/ScrollLevelMap/") +
                                        WheelTemplates::kFreeGiftName);
    return gift ? gift->GetComponent<VideoGiftItem>() : nullptr;
}

} // namespace

void WheelCheckScene::Register() {
    PanelCheckScene::RegisterOnTheHomeView(
        "booster_wheel",
        [] {
            NetworkTime();
            UIManager::Instance().OpenPanel(UIPanelType::UIPowerUps);
            if (auto* hub = Panel<UIPowerUps>(UIPanelType::UIPowerUps)) hub->OpenBoosterWheel();
            SpinWhenOpen<UIDailyBoosterWheel>(UIPanelType::UIDailyBoosterWheel);
        },
        Player);
    PanelCheckScene::RegisterOnTheHomeView(
        "win_moves_wheel",
        [] {
            NetworkTime();
            UIManager::Instance().OpenPanel(UIPanelType::UIWinMovesWheel);
            SpinWhenOpen<UIWinMovesWheel>(UIPanelType::UIWinMovesWheel);
        },
        Player);
    PanelCheckScene::RegisterOnTheHomeView(
        "lucky_wheel",
        [] {
            // A chain in which each tap brings up what the next line looks for: the gift leads to
            // the bonus panel, and that to the wheel.
            if (VideoGiftItem* gift = FreeGift()) gift->OnButtonTaped();
            if (auto* bonus = Panel<UIBonus>(UIPanelType::UIBonus)) bonus->OnButtonLuckyWheelTaped();
            SpinWhenOpen<UILuckyWheel>(UIPanelType::UILuckyWheel);
        },
        Player);
    PanelCheckScene::RegisterOnTheHomeView(
        "free_gift_video", [] { UIManager::Instance().OpenPanel(UIPanelType::UIFreeGift); }, Player);
}
