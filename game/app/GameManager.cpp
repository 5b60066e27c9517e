/*
 * Sets up the mall side in two steps and tears it down through static calls. Awake prepares
 * language, clock and audio; Start handles the first tutorial step, any pending chest and the
 * manager rosters. RefreshRosters and CleanUp work on process-wide instances, so they need no
 * GameManager object.
 */
#include "game/app/GameManager.h"

#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/GUIDE_TYPE.h"
#include "game/app/Language.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

void GameManager::Awake() {
    Language::Init();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
}

void GameManager::Start() {
    DataManager& data = DataManager::Instance();
    // Repeats at every start until the first store is opened.
    if (!data.IsGuideFinish(GUIDE_TYPE::open_first_store)) {
        // Ready is not finished: the step stays open, so the two set-up calls below can run again
        // at a later start and must tolerate that.
        data.SetGuideReady(GUIDE_TYPE::open_first_store, true);
        Language::InitOnlyOnce();
        CollectibleModel::InitOnce();
    }
    // Comes before the roster reload, so a change it made to the stored rosters would be read
    // below.
    ChestModel::FinishPendingOpen();
    RefreshRosters();
}

void GameManager::RefreshRosters() {
    StoreManagerModel::Instance().RefreshList();
    ElevatorManagerModel::Instance().RefreshList();
    WarehouseManagerModel::Instance().RefreshList();
}

void GameManager::CleanUp() {
    Language::CleanUp();
    BoosterDataManager::Instance().CleanUp();
    ElevatorDataManager::Instance().CleanUp();
    DataMangagerStore::Instance().CleanUp();
    WarehouseDataManager::Instance().CleanUp();
    UIManager::Instance().CleanUp();
    DataManager::Instance().CleanUp();
}
