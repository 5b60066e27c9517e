/*
 * Builds the mall screen and variants of it, each in a chosen state. Every builder goes through
 * one helper that creates the services and instantiates the screen; the variants prepare their
 * data before it and open a panel after it. Idle income is staged by moving the game clock back,
 * recording when the mall was left, and moving the clock forward again. The running mall can also
 * be built from outside, for scenes that go on from there.
 */
#include "desktop/MallCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallScreen.h"

using namespace engine;

namespace {

// The services are created before the screen is instantiated, so they are in place when its
// objects come to life.
void BuildScreen() {
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    Resources::Instantiate(std::string(MallScreen::kTemplate));
}

} // namespace

// The mall running: its first floor opened for it when still closed.
void MallCheckScene::BuildRunning() {
    // The tower is looked up only after this, since it belongs to the screen built here.
    BuildScreen();
    // The floor is opened through its own button handler, as a player would do it, and only when
    // closed: a kept save may already have it open.
    if (!DataMangagerStore::Instance().IsStoreOpen(0)) {
        if (FloorStoreOpenMananger* tower = FloorStoreOpenMananger::Instance())
            if (Floor* floor = tower->GetFloor(0)) floor->OnButtonOpenByCashTaped();
    }
}

namespace {

void BuildWithMap() {
    BuildScreen();
    UIManager::Instance().OpenPanel(UIPanelType::UIMenu);
}

void OpenOnScreen(UIPanelType kind) {
    BuildScreen();
    UIManager::Instance().OpenPanel(kind);
}

void BuildResearch() {
    ResearchModel& research = ResearchModel::Instance();
    research.SetResearchUnlocked();
    // The gears are handed out before the items below are raised.
    research.ChangeResearchGear(ResearchType::Green, 40);
    research.ChangeResearchGear(ResearchType::Blue, 12);
    research.ChangeResearchGear(ResearchType::Red, 3);
    for (int i = 0; i < 4; ++i) research.UpgradeItemLevel(0, 0);
    research.UpgradeItemLevel(0, 1);
    research.UpgradeItemLevel(1, 0);
    OpenOnScreen(UIPanelType::UIResearch);
}

void BuildBoosts() {
    BoosterDataManager& boosts = BoosterDataManager::Instance();
    using T = BOOSTER_TYPE;
    using D = BOOSTER_TIME;
    // These three kinds are only added, so they show as owned; the two further down are added and
    // used at once, so they show as running.
    boosts.ChangeBooster(T::BOOSTER_2X, 3, D::BOOSTER_TIME_1H);
    boosts.ChangeBooster(T::BOOSTER_10X, 1, D::BOOSTER_TIME_12H);
    boosts.ChangeBooster(T::BOOSTER_CASH30M, 2, D::BOOSTER_TIME_NONE);
    // Created ahead of BuildScreen, because the boosts are started before the screen exists.
    TimeManager::CreatTimeManager();
    boosts.ChangeBooster(T::BOOSTER_4X, 1, D::BOOSTER_TIME_7D);
    boosts.UseBooster(T::BOOSTER_4X, D::BOOSTER_TIME_7D);
    boosts.ChangeBooster(T::BOOSTER_50X, 1, D::BOOSTER_TIME_1H);
    boosts.UseBooster(T::BOOSTER_50X, D::BOOSTER_TIME_1H);
    OpenOnScreen(UIPanelType::UIBooster);
}

// The current mall left three hours ago with 1.5K a second stored.
void BuildIdleCash() {
    DataManager& data = DataManager::Instance();
    TimeManager::CreatTimeManager();
    // Dereferenced without a check, so the line above has to come first.
    TimeManager& clock = *TimeManager::Instance();
    data.SetIdleCash(0, 0, BigNum("1.5K"));
    // The leaving time is recorded while the clock stands three hours back. Once it is forward
    // again the mall has been left for 10800 seconds, which at 1.5K a second comes to 16.2M from
    // the rate alone.
    clock.dateTime = clock.dateTime.AddSeconds(-3 * 3600.0);
    TimeManager::SetLeftBuidingDeltaTime(0, 0);
    clock.dateTime = clock.dateTime.AddSeconds(3 * 3600.0);
    // Runs after the clock is back and before the pop-up opens, so the absence is worked out by
    // then.
    AwayIncome::Check(0, 0);
    OpenOnScreen(UIPanelType::UIIdleCash);
}

void BuildCollect() {
    DataManager& data = DataManager::Instance();
    TimeManager::CreatTimeManager();
    TimeManager& clock = *TimeManager::Instance();
    // Gives each mall its own figures: mall 1 has a rate of 250 and one hour away, mall 2 has 500
    // and two hours, mall 3 has 750 and three hours.
    for (int b = 1; b < 4; ++b) {
        DuildingDataManager::SetDuildingStatus(0, b, 0, BuildingStatus::can_enter);
        data.SetIdleCash(0, b, BigNum(std::to_string(b * 250)));
        clock.dateTime = clock.dateTime.AddSeconds(-b * 3600.0);
        TimeManager::SetLeftBuidingDeltaTime(0, b);
        // Undoes the shift of this round exactly; otherwise the hours would add up from mall to
        // mall.
        clock.dateTime = clock.dateTime.AddSeconds(b * 3600.0);
    }
    // Only mall 2 gets video booster time, so boosted and plain malls appear side by side.
    TimeManager::AddVideoBoosterTime(0, 2);
    OpenOnScreen(UIPanelType::UICollectMenu);
}

} // namespace

void MallCheckScene::Register() {
    // Comes first, since every scene below instantiates MallScreen::kTemplate when it is built.
    MallScreen::Register();
    SceneManager::Get().Register(kName, BuildScreen);
    SceneManager::Get().Register(kMapName, BuildWithMap);
    SceneManager::Get().Register(kRunningName, BuildRunning);
    SceneManager::Get().Register(kResearchName, BuildResearch);
    SceneManager::Get().Register(kBoostsName, BuildBoosts);
    SceneManager::Get().Register(kIdleCashName, BuildIdleCash);
    SceneManager::Get().Register(kCollectName, BuildCollect);
}
