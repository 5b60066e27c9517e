/*
 * Registers four check scenes, which are built only when SceneManager runs their functions. Each
 * starts with Backdrop, which creates the managers and the panel root the rest relies on. The
 * login, win and box scenes then put the reward models into a chosen state and open a panel
 * through UIManager, while the gift scene places two templates straight on the canvas.
 */
#include "desktop/DailyRewardCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/GameClock.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/FreeBonus.h"
#include "game/liveops/FreeCoins.h"
#include "game/liveops/UIDailyWin.h"
#include "game/liveops/UIRewardsOpen.h"

using namespace engine;

namespace {

// The sky, the panel root, and a game clock that has had its server time.
GameObject* Backdrop(int openLevels) {
    DataManager::Instance();
    AudioManager::CreatAudioManager();
    TimeManager::CreatTimeManager();
    TimeManager* clock = TimeManager::Instance();
    // Set before the listeners are told, so one that checks the flag finds the time ready.
    clock->isNetworkTimeReady = true;
    clock->notifyNetworkTimeGot.Invoke();
    LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    UIRootView::Create();
    return canvas;
}

void BuildLogin() {
    Backdrop(8);
    // Three days taken, the last of them yesterday.
    IPrefs& prefs = Prefs::Get();
    const DateTime now = GameClock::Now();
    prefs.SetInt(DailyLoginModel::kYearKey, now.year());
    prefs.SetInt(DailyLoginModel::kDayOfYearKey, now.dayOfYear() - 1);
    prefs.SetInt(DailyLoginModel::kDayKey, 3);
    for (int d = 1; d <= 3; ++d) DailyLoginModel::Instance().SetBonusCollected(d, true);
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLoginSolitaire);
}

void BuildWin() {
    Backdrop(12);
    DailyWinModel& win = DailyWinModel::Instance();
    win.SetDailyWineTime(GameClock::Now().AddSeconds(-86400));
    // The argument is a difference, not a total: a stored count of 1 passes 2, and a stored 5
    // passes -2.
    win.ChangeFirstWinCount(3 - win.GetFirsrtWinCount());
    win.SetFirstWin(true);
    // The board's flag is static and is filled from the model after the win is set and before the
    // panel opens.
    UIDailyWin::isGetDailyWin = win.IsFirstWin();
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyWin);
}

void BuildBox() {
    Backdrop(12);
    DailyWinModel& win = DailyWinModel::Instance();
    win.ChangeFirstWinCount(DailyWinModel::dailyWinMaxCount);
    // A static keeps its value between scenes, so an earlier daily win could have left this true.
    UIDailyWin::isGetDailyWin = false;
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyWin);
    // Claims in the same call that opened the board, with no tap or delay; nothing is claimed if
    // the board has no instance.
    if (UIDailyWin* board = UIDailyWin::Instance()) board->ButtonClaim();
}

void BuildGifts() {
    GameObject* canvas = Backdrop(12);
    GameObject* coins = Resources::Instantiate(FreeCoins::kTemplate, canvas);
    GameObject* bonus = Resources::Instantiate(FreeBonus::kTemplate, canvas);
    // Each gift is checked on its own, so one that fails to instantiate doesn't keep the other
    // from its place, 120 units either side of the centre.
    if (coins) coins->transform().SetLocalPosition({-120, 0, 0});
    if (bonus) bonus->transform().SetLocalPosition({120, 0, 0});
}

} // namespace

void DailyRewardCheckScene::Register() {
    SceneManager::Get().Register(kLoginName, BuildLogin);
    SceneManager::Get().Register(kWinName, BuildWin);
    SceneManager::Get().Register(kBoxName, BuildBox);
    SceneManager::Get().Register(kGiftsName, BuildGifts);
}
