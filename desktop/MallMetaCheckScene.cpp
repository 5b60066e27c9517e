/*
 * Shows the mall screen with a progression panel open, once for each of seven features. A shared
 * helper creates the services, opens ten floors and instantiates the screen. Some builders write
 * their state before that helper runs, others use the models after it, but in each the state is
 * ready before the panel opens. The chest scene goes one step further and presses a button in its
 * panel.
 */
#include "desktop/MallMetaCheckScene.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/AdBoostModel.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestOpenItem.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/ExpeditionModel.h"
#include "game/mall/management/UIChestOpen.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallScreen.h"

using namespace engine;

namespace {

// The current mall with its first ten floors open, so every feature is unlocked.
void BuildScreen() {
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    // Floors 0 to 9 are marked open before the screen is instantiated, so the tower finds them
    // open when it is made.
    for (int f = 0; f < 10; ++f) DataMangagerStore::Instance().SetStoreOpen(f);
    CollectibleModel::InitOnce();
    Resources::Instantiate(std::string(MallScreen::kTemplate));
    // What the tower counts once it has started, for panels opened before that.
    FloorStoreOpenMananger::openLayerCount = 10;
}

void OpenOnScreen(UIPanelType kind) {
    BuildScreen();
    UIManager::Instance().OpenPanel(kind);
}

void BuildPrestige() {
    // The cash is added before the panel opens, so that the offer can be paid for.
    DataManager::Instance().ChangeCash(0, BigNum("40ac"));
    // The panel takes its mall from these static fields, so they have to be set before it is
    // opened.
    UIPrestige::cashType = 0;
    UIPrestige::building = 0;
    OpenOnScreen(UIPanelType::UIPrestige);
}

void BuildPrestigeMenu() {
    DataManager& data = DataManager::Instance();
    // The three malls are made different on purpose: mall 1 has prestige 2 and idle cash, mall 0
    // has idle cash only, and mall 2 is merely open.
    for (int b : {0, 1, 2}) DuildingDataManager::SetDuildingStatus(0, b, 0, BuildingStatus::can_enter);
    data.SetBuidingPrestige(0, 1, 2);
    data.SetIdleCash(0, 0, BigNum("12.5K"));
    data.SetIdleCash(0, 1, BigNum("3.2M"));
    OpenOnScreen(UIPanelType::UIPrestigeMenu);
}

void BuildChests() {
    BuildScreen();
    // Chests are added before the panel opens, so there is a Legendary one to open when its button
    // is pressed below.
    ChestModel::Instance().AddChests(ChestType::Legendary, 1);
    ChestModel::Instance().AddChests(ChestType::Rare, 2);
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
    // The items are indexed by chest type. The chest is opened through the item's own button
    // handler, and the step is skipped if the panel or the item is not there.
    if (UIChestOpen* panel = UIChestOpen::Instance())
        if (ChestOpenItem* item = panel->items[static_cast<size_t>(ChestType::Legendary)].Get()) item->OnButtonOpenTaped();
}

void BuildWorkers() {
    BuildScreen();
    // Falling amounts, 12, 6, 2 and 1, put the four workers at different stages.
    CollectibleModel::WorkerAddFragment(0, 0, 0, 12);
    CollectibleModel::WorkerAddFragment(0, 1, 0, 6);
    CollectibleModel::WorkerAddFragment(0, 2, 1, 2);
    CollectibleModel::WorkerAddFragment(0, 3, 0, 1);
    ChestModel::Instance().AddChests(ChestType::Epic, 1);
    UIManager::Instance().OpenPanel(UIPanelType::UIChestResult);
}

void BuildStudio() {
    BuildScreen();
    ExpeditionModel& studio = ExpeditionModel::Instance();
    studio.GenerateExpeditionItemList();
    // Picks entry 0 of the list made by the line above, so the two cannot change places.
    studio.SelectExpedition(0);
    UIManager::Instance().OpenPanel(UIPanelType::UIExpeditions);
}

void BuildCalendar() {
    // Uses the bare preference key, so it has to stay the same as the one the calendar reads.
    engine::Prefs::Get().SetInt("curIndex", 4);
    OpenOnScreen(UIPanelType::UIDailyLogin);
}

void BuildAdBoost() {
    BuildScreen();
    const DataManager& data = DataManager::Instance();
    // The videos are added for the current mall, read from the player data rather than fixed, so
    // that the boost belongs to the mall on screen.
    for (int i = 0; i < 2; ++i) AdBoostModel::AddVideo(data.GetCurrentCashType(), data.GetCurrentBuilding());
    UIManager::Instance().OpenPanel(UIPanelType::UIAdBoost);
}

} // namespace

void MallMetaCheckScene::Register() {
    MallScreen::Register();
    SceneManager& scenes = SceneManager::Get();
    scenes.Register(kPrestigeName, BuildPrestige);
    scenes.Register(kPrestigeMenuName, BuildPrestigeMenu);
    scenes.Register(kChestsName, BuildChests);
    scenes.Register(kWorkersName, BuildWorkers);
    scenes.Register(kStudioName, BuildStudio);
    scenes.Register(kCalendarName, BuildCalendar);
    scenes.Register(kAdBoostName, BuildAdBoost);
}
