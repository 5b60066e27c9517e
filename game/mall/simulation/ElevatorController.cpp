/*
 * Connects the elevator's stored level and pile with its texts, upgrade arrow, car and manager
 * corner. The stored values belong to ElevatorDataManager; level, levelData and leftCash here are
 * copies that must be renewed after a change. Balance changes and new managers arrive through the
 * subscriptions made in Start and lead to RefreshContent. Update looks up the manager each frame
 * to show it, run its countdown and stop automatic collecting when there is none.
 */
#include "game/mall/simulation/ElevatorController.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/mall/management/UIElevatorManagers.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/StationSound.h"
#include "game/mall/simulation/StationTaps.h"
#include "game/mall/simulation/WarehouseController.h"
#include "game/mall/simulation/WarehouseDataManager.h"

namespace {
constexpr int kTopLevel = ElevatorDataManager::kTopLevel;
ElevatorDataManager& Data() { return ElevatorDataManager::Instance(); }
const StationTaps kTaps{[]() -> StationManagerRoster& { return ElevatorManagerModel::Instance(); },
                        UIPanelType::UIUpgradeElevator,
                        UIPanelType::UIElevatorManagers,
                        &UIElevatorManagers::layer,
                        7,
                        10};
} // namespace

const char* ElevatorController::ArrowFor(int steps) {
    if (steps > 49) return "up_arrow_3";
    if (steps > 9) return "up_arrow_2";
    if (steps < 1) return nullptr;
    return "up_arrow_1";
}

// The level is loaded here because RefreshContent, called from Start, shows it and searches for
// affordable upgrades from it.
void ElevatorController::Awake() {
    MonoSingleton<ElevatorController>::Awake();
    level = Data().GetLevel();
    levelData = Data().GetLevelData(level);
}

void ElevatorController::Start() {
    DataManager::Instance().cashChangeAction.Add(this, [this] { HandleCashChangeAction(); });
    UIElevatorManagers::actionNewManager.Add(this, [this] { NewManagerAdded(); });
    // The subscriptions report later changes only, so the present state is fetched once by hand.
    // RefreshContent follows because NewManagerAdded refreshes only when a manager is found.
    NewManagerAdded();
    RefreshContent();
}

// The figures are worked out again on each call, since research and collectible multipliers can
// change while the level stays the same. The reference points at the member, so the next call
// overwrites what it shows.
const ElevatorLevelData& ElevatorController::LevelData() {
    levelData = Data().GetLevelData(level);
    return levelData;
}

BigNum ElevatorController::GetCurrentExtraction() { return LevelData().totalExtraction; }

ElevatorLevelData ElevatorController::GetNextStepUpgradeData(int steps) const {
    // Near the top the preview stops at the last level: 2395 plus 10 steps gives the data of 2399.
    return Data().GetLevelData(std::min(level + steps, kTopLevel));
}

BigNum ElevatorController::GetNextStepUpgradeCash(int steps) const { return Data().GetUpgradeCash(level + steps); }

// No cash is taken here, so payment is the caller's part.
void ElevatorController::LevelUp(int steps) {
    level = std::clamp(level + steps, 0, kTopLevel);
    levelData = Data().GetLevelData(level);
    DataManager::Instance().outputChangeAction.Invoke();
    Data().SetLevel(level);
    RefreshContent();
}

bool ElevatorController::PutCash(const BigNum& amount) {
    if (!Data().ChangeCash(amount)) return false;
    RefreshContent();
    WarehouseDataManager& warehouse = WarehouseDataManager::Instance();
    if (!warehouse.IsPorterFirstStartWork()) {
        warehouse.SetPorterFirstStartWork();
        if (WarehouseController* w = WarehouseController::Instance()) w->ScheduleClerks();
    }
    return true;
}

bool ElevatorController::TakeCash(const BigNum& amount) {
    // The amount is negated for ChangeCash, which refuses a take larger than the pile; leftCash
    // then keeps its old value. On success the text waits for the next RefreshContent.
    if (!Data().ChangeCash(BigNum(0.0f) - amount)) return false;
    leftCash = Data().GetLeftCash();
    return true;
}

// Automatic collecting is only switched on here; switching it off is left to Update. Levels count
// from 0, so the text adds 1 and the top level 2399 reads 2400.
void ElevatorController::RefreshContent() {
    bm = ElevatorManagerModel::Instance().GetManager(0);
    if (bm) {
        if (ElevatorRoom* car = room.Get()) car->SetIsAutoCollect(true);
    }
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(level + 1));
    leftCash = Data().GetLeftCash();
    if (engine::Text* t = textCashLeft.Get()) t->SetText(leftCash.GetString());
    RefreshUpgradeArrow();
}

void ElevatorController::RefreshUpgradeArrow() {
    engine::SkeletonAnimation* arrow = skeletonGraphic.Get();
    if (level >= kTopLevel) {
        maxStepForUI = 0;
        if (arrow) arrow->gameObject()->SetActive(false);
        return;
    }
    // The search runs even without an arrow, so maxStepForUI and maxSpendCash stay current.
    Data().GetMaxSpendCash(level, DataManager::Instance().GetCurrentCash(), maxStepForUI, maxSpendCash);
    if (!arrow) return;
    const char* name = ArrowFor(maxStepForUI);
    arrow->gameObject()->SetActive(name != nullptr);
    // This runs on every balance change, and setting the same animation again would restart it
    // each time.
    if (name && arrow->CurrentAnimation(0) != name) arrow->SetAnimation(0, name, true);
}

void ElevatorController::NewManagerAdded() {
    bm = kTaps.NewManagerAdded(managerSlot);
    if (bm) RefreshContent();
}

void ElevatorController::OnButtonUpgradeTaped() {
    // The station is recorded before the tap is handled, so the upgrade panel can find it as soon
    // as it opens.
    Data().currentController = engine::Ref<ElevatorController>(this);
    kTaps.UpgradeTaped();
}

void ElevatorController::OnButtonManagerTaped() { kTaps.ManagerTaped(); }

void ElevatorController::OnButtonBoostTaped() { bm = kTaps.BoostTaped(managerSlot); }

void ElevatorController::Update() {
    ElevatorRoom* car = room.Get();
    // While the car is missing or inactive the whole update is skipped, including the manager's
    // countdown.
    if (!car || !car->gameObject()->activeInHierarchy()) return;
    bm = ElevatorManagerModel::Instance().GetManager(0);
    managerSlot.ShowManager(bm.get(), true);
    // bm may be null from here up, and ShowManager is given that null too; the return keeps
    // Countdown from dereferencing it.
    if (!bm) {
        car->SetIsAutoCollect(false);
        return;
    }
    managerSlot.Countdown(*bm, engine::Time::deltaTime());
}
