/*
 * Opens the upgrade and manager panels of the first store in a running mall. Each scene prepares
 * its data, builds the mall, waits half a second for the stores to start, and then presses a
 * button of the store.
 */
#include "desktop/ManagementCheckScene.h"

#include <functional>

#include "desktop/MallCheckScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StoreManagerModel.h"

using namespace engine;

namespace {

constexpr float kStoresStarted = 0.5f;
constexpr int kWaitingManagers = 4;

// The running mall, then `open` on its first store once the stores have started.
void RegisterOnFirstStore(const char* scene, std::function<void()> prepare, std::function<void(StoreController&)> open) {
    // Both functions are captured by copy, because the scene is built long after this call has
    // returned.
    SceneManager::Get().Register(scene, [prepare, open] {
        prepare();
        MallCheckScene::BuildRunning();
        GameObject* waiter = GameObject::Create("ManagementCheck");
        Tweens::DelayedCall(waiter, kStoresStarted, [open] {
            // Tower and store are looked up after the wait; if either is missing, no panel opens.
            if (FloorStoreOpenMananger* tower = FloorStoreOpenMananger::Instance())
                if (StoreController* store = tower->GetStoreController(0)) open(*store);
        });
    });
}

// Tops up only what falls short. Cash is then raised by the whole amount, so 5K becomes 25K for
// "20K"; gems are filled up to the mark, so 12 become 20.
void TopUp(const char* cash, int gems) {
    DataManager& data = DataManager::Instance();
    if (data.GetCurrentCash() < BigNum(cash)) data.ChangeCash(data.GetCurrentCashType(), BigNum(cash));
    if (data.GetBlueGemsCount() < gems) data.ChangeBlueGemsCount(gems - data.GetBlueGemsCount());
}

} // namespace

void ManagementCheckScene::Register() {
    RegisterOnFirstStore(
        kUpgradeName,
        [] {
            TopUp("20K", 20);
            DataMangagerStore::Instance().SetUpgradeSteps(0, 1);
        },
        [](StoreController& store) { store.OnButtonUpgradeTaped(); });
    RegisterOnFirstStore(
        kManagersName,
        [] {
            TopUp("200K", 0);
            // Managers are added only until four are waiting, so a save that already has two gets
            // two more.
            StoreManagerModel& managers = StoreManagerModel::Instance();
            while (managers.GetUnuseStoreManagerCount() < kWaitingManagers) managers.NewStoreManager(0, "1.5K");
        },
        [](StoreController& store) { store.OnButtonManagerTaped(); });
}
