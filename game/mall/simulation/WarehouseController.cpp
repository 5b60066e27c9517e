/*
 * Runs the warehouse station: it holds the level and its figures, decides which porters work, and
 * connects the buttons to the shared station code. Awake loads the level, then Start applies the
 * stored flags, subscribes to cash and manager events and schedules the porters after a short
 * delay. Cash changes, level-ups and new managers pass through RefreshContent, which also updates
 * the upgrade arrow. Update follows the current manager and turns automatic collecting off when
 * there is none.
 */
#include "game/mall/simulation/WarehouseController.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/mall/management/UIWarehouseManagers.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/GuideWareHouse.h"
#include "game/mall/simulation/Porter.h"
#include "game/mall/simulation/StationSound.h"
#include "game/mall/simulation/StationTaps.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

namespace {
constexpr int kTopLevel = WarehouseDataManager::kTopLevel;
WarehouseDataManager& Data() { return WarehouseDataManager::Instance(); }
// Passing a function rather than the roster itself leaves the time of the Instance() call to
// StationTaps.
const StationTaps kTaps{[]() -> StationManagerRoster& { return WarehouseManagerModel::Instance(); },
                        UIPanelType::UIUpgradeWarehouse,
                        UIPanelType::UIWarehouseManagers,
                        &UIWarehouseManagers::layer,
                        8,
                        11};
} // namespace

// Only the exact value 100 counts as set; a missing key reads as 0 and so as unset.
bool WarehouseController::Flag(const char* key) { return engine::Prefs::Get().GetInt(key, 0) == kFlagSet; }

void WarehouseController::SetFlag(const char* key) { engine::Prefs::Get().SetInt(key, kFlagSet); }

bool WarehouseController::IsWarehouseOpen() { return Flag(kOpenKey); }

void WarehouseController::SetWarehousOpen() {
    // Stored before Open, because ScheduleClerks checks this flag. With no controller present the
    // flag alone is enough, as Start reads it later.
    SetFlag(kOpenKey);
    if (WarehouseController* w = Instance()) w->Open();
}

bool WarehouseController::IsLevelUpShow() { return Flag(kLevelUpShowKey); }

void WarehouseController::SetLevelUpShow() {
    SetFlag(kLevelUpShowKey);
    if (WarehouseController* w = Instance()) {
        if (engine::GameObject* up = w->goUpgrade.Get()) up->SetActive(true);
    }
}

bool WarehouseController::IsBoosterSlotShow() { return Flag(kBoosterSlotShowKey); }

void WarehouseController::SetBoosterSlotShow() {
    SetFlag(kBoosterSlotShowKey);
    if (WarehouseController* w = Instance()) {
        if (engine::GameObject* slot = w->goBoosterSlot.Get()) slot->SetActive(true);
    }
}

void WarehouseController::Awake() {
    MonoSingleton<WarehouseController>::Awake();
    level = Data().GetLevel();
    levelData = Data().GetLevelData(level);
}

// A count in the lowest unit is compared directly: 2 makes porters 0 and 1 due, and 2.5 adds
// porter 2. Any higher unit counts as all five.
bool WarehouseController::Due(int i) {
    const BigNum& t = levelData.transporters;
    const float count = t.unitIndex() == 0 ? t.bigNumValue() : static_cast<float>(kPorters);
    return count > static_cast<float>(i);
}

void WarehouseController::Start() {
    if (!elevatorRoom) elevatorRoom = engine::Ref<ElevatorRoom>(ElevatorRoom::Instance());
    NewManagerAdded();
    RefreshContent();
    StartCoroutine(WaitOtherDataReady());
    if (engine::GameObject* up = goUpgrade.Get()) up->SetActive(IsLevelUpShow());
    if (engine::GameObject* slot = goBoosterSlot.Get()) slot->SetActive(IsBoosterSlotShow());
    const bool open = IsWarehouseOpen();
    if (engine::GameObject* b = body.Get()) b->SetActive(open);
    managerSlot.SetVisible(open);
    for (int i = 0; i < kPorters; ++i) {
        // This only marks the porters as working; ScheduleClerks calls StartWorking after the
        // delay.
        if (Porter* p = porters[static_cast<size_t>(i)].Get()) p->SetIsWorking(open && Due(i));
    }
    DataManager::Instance().cashChangeAction.Add(this, [this] { HandleCashChangeAction(); });
    UIWarehouseManagers::actionNewManager.Add(this, [this] { NewManagerAdded(); });
    hasInit = true;
}

void WarehouseController::OnEnable() {
    // Before Start has finished this does nothing, as Start launches the first wait itself. Later
    // enables schedule the porters again.
    if (hasInit) StartCoroutine(WaitOtherDataReady());
}

engine::Coroutine WarehouseController::WaitOtherDataReady() {
    co_await engine::WaitForSeconds(0.3f);
    ScheduleClerks();
}

// Only adds porters that have become due; it neither starts their loops nor switches any off.
void WarehouseController::ShowDuePorters() {
    for (int i = 0; i < kPorters; ++i) {
        if (Porter* p = porters[static_cast<size_t>(i)].Get(); p && Due(i) && !p->IsWorking()) p->SetIsWorking(true);
    }
}

void WarehouseController::Open() {
    if (engine::GameObject* b = body.Get()) {
        b->SetActive(true);
        if (hasInit) StartCoroutine(WaitOtherDataReady());
    }
    managerSlot.SetVisible(true);
    NewManagerAdded();
    ShowDuePorters();
    ScheduleClerks();
}

// The porters start once the elevator has unloaded in this mall, and each runs one loop.
void WarehouseController::ScheduleClerks() {
    // Both conditions are needed, so calling this early is harmless and a later call does the
    // work.
    if (!Data().IsPorterFirstStartWork() || !IsWarehouseOpen()) return;
    for (int i = 0; i < kPorters; ++i) {
        Porter* p = porters[static_cast<size_t>(i)].Get();
        if (!p) continue;
        if (!Due(i)) {
            p->SetIsWorking(false);
            continue;
        }
        if (!p->IsWorking()) p->SetIsWorking(true);
        // Also called for a porter already marked as working, because Start and ShowDuePorters set
        // that mark without starting the loop.
        p->StartWorking();
    }
}

// Unlike ScheduleClerks, this leaves porters that already work alone and switches none off.
void WarehouseController::FirstPorterBeginWorkingRound() {
    for (int i = 0; i < kPorters; ++i) {
        Porter* p = porters[static_cast<size_t>(i)].Get();
        if (!p || !Due(i) || p->IsWorking()) continue;
        p->SetIsWorking(true);
        p->StartWorking();
    }
}

void WarehouseController::RefreshWorkers() {
    for (auto& p : porters)
        if (Porter* porter = p.Get()) porter->RefreshWorker();
}

// Looks the figures up again on each call, so data given to SetLevelData lasts only until the next
// call here or the next level-up.
const WarehouseLevelData& WarehouseController::LevelData() {
    levelData = Data().GetLevelData(level);
    return levelData;
}

BigNum WarehouseController::GetCurrentExtraction() { return LevelData().totalExtraction; }

WarehouseLevelData WarehouseController::GetNextStepUpgradeData(int steps) const {
    // Steps past the top give the top level's data.
    return Data().GetLevelData(std::min(level + steps, kTopLevel));
}

BigNum WarehouseController::GetNextStepUpgradeCash(int steps) const { return Data().GetUpgradeCash(level + steps); }

void WarehouseController::LevelUp(int steps) {
    // Level and figures change before the refresh and the event, so both see the new values.
    level = std::clamp(level + steps, 0, kTopLevel);
    levelData = Data().GetLevelData(level);
    RefreshContent();
    DataManager::Instance().outputChangeAction.Invoke();
    Data().SetLevel(level);
}

void WarehouseController::RefreshContent() {
    // Levels count from 0 inside and from 1 on screen.
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(level + 1));
    bm = WarehouseManagerModel::Instance().GetManager(0);
    // This only turns automatic collecting on; Update turns it off once the manager is gone.
    if (bm) {
        for (int i = 0; i < kPorters; ++i)
            if (Porter* p = porters[static_cast<size_t>(i)].Get(); p && Due(i)) p->SetIsAutoCollect(true);
    }
    RefreshUpgradeArrow();
}

void WarehouseController::RefreshUpgradeArrow() {
    engine::SkeletonAnimation* arrow = skeletonGraphic.Get();
    if (level >= kTopLevel) {
        maxStepForUI = 0;
        if (arrow) arrow->gameObject()->SetActive(false);
        return;
    }
    // Comes before the arrow test, so the step count and cost are renewed even without an arrow.
    Data().GetMaxSpendCash(level, DataManager::Instance().GetCurrentCash(), maxStepForUI, maxSpendCash);
    if (!arrow) return;
    const char* name = ElevatorController::ArrowFor(maxStepForUI);
    arrow->gameObject()->SetActive(name != nullptr);
    // The animation is set only when it differs, so that frequent cash changes do not keep
    // restarting the loop.
    if (name && arrow->CurrentAnimation(0) != name) arrow->SetAnimation(0, name, true);
}

void WarehouseController::NewManagerAdded() {
    bm = kTaps.NewManagerAdded(managerSlot);
    if (bm) RefreshContent();
}

void WarehouseController::OnButtonUpgradeTaped() {
    // Set before the tap is passed on, so that the upgrade panel can find its controller when it
    // opens.
    Data().currentController = engine::Ref<WarehouseController>(this);
    kTaps.UpgradeTaped();
}

void WarehouseController::OnButtonManagerTaped() { kTaps.ManagerTaped(); }

void WarehouseController::OnButtonBoostTaped() { bm = kTaps.BoostTaped(managerSlot); }

void WarehouseController::OnButtonCollectTaped() {
    StationSound::Play("clerk_taped");
    if (GuideWareHouse* hint = GuideWareHouse::instance()) hint->SetFinish();
    SystemPorting::SendProgress(std::string("2_2"));
    for (auto& p : porters)
        if (Porter* porter = p.Get()) porter->onCollectTaped();
}

void WarehouseController::Update() {
    ElevatorRoom* room = elevatorRoom.Get();
    if (!room || !room->gameObject()->activeInHierarchy()) return;
    // Read again every frame, so a manager who leaves or is replaced elsewhere is noticed here.
    // While the elevator room is missing or inactive, neither this nor the countdown runs.
    bm = WarehouseManagerModel::Instance().GetManager(0);
    managerSlot.ShowManager(bm.get(), true);
    if (!bm) {
        for (int i = 0; i < kPorters; ++i)
            if (Porter* p = porters[static_cast<size_t>(i)].Get(); p && Due(i)) p->SetIsAutoCollect(false);
        return;
    }
    managerSlot.Countdown(*bm, engine::Time::deltaTime());
}
