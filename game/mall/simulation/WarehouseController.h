#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"
#include "game/app/MonoSingleton.h"
#include "game/mall/simulation/ManagerSlot.h"
#include "game/mall/simulation/WarehouseLevelData.h"

namespace engine {
class SkeletonAnimation;
class Text;
} // namespace engine

class BoostManager;
class ElevatorRoom;
class Porter;

// The warehouse: its level and figures, the five porters, the upgrade arrow and button, the
// booster slot, the manager corner and the collect button that sends the porters while no
// manager runs them. Three flags, one for all malls, store 100 when set.
class WarehouseController : public MonoSingleton<WarehouseController> {
public:
    static constexpr int kPorters = 5;
    static constexpr int kFlagSet = 100;
    static constexpr const char* kOpenKey = "warehouse_open";
    static constexpr const char* kLevelUpShowKey = "warehouse_level_up_show";
    static constexpr const char* kBoosterSlotShowKey = "warehouse_booster_slot_show";

    int level = 0;
    WarehouseLevelData levelData;
    std::array<engine::Ref<Porter>, kPorters> porters;
    std::shared_ptr<BoostManager> bm;
    bool hasInit = false;
    int maxStepForUI = 0;
    BigNum maxSpendCash;

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    engine::Ref<engine::GameObject> goUpgrade;
    engine::Ref<engine::GameObject> goBoosterSlot;
    engine::Ref<ElevatorRoom> elevatorRoom;
    ManagerSlot managerSlot;

    const WarehouseLevelData& LevelData();
    void SetLevelData(const WarehouseLevelData& data) { levelData = data; }
    BigNum GetCurrentExtraction();
    WarehouseLevelData GetNextStepUpgradeData(int steps) const;
    BigNum GetNextStepUpgradeCash(int steps) const;
    void LevelUp(int steps);
    void RefreshContent();
    void HandleCashChangeAction() { RefreshContent(); }
    void RefreshUpgradeArrow();
    void NewManagerAdded();

    static bool IsWarehouseOpen();
    static void SetWarehousOpen();
    static bool IsLevelUpShow();
    static void SetLevelUpShow();
    static bool IsBoosterSlotShow();
    static void SetBoosterSlotShow();

    void ScheduleClerks();
    void FirstPorterBeginWorkingRound();
    void RefreshWorkers();
    void OnButtonUpgradeTaped();
    void OnButtonManagerTaped();
    void OnButtonBoostTaped();
    void OnButtonCollectTaped();

    // Porter i works at the present level.
    bool Due(int i);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Coroutine WaitOtherDataReady();
    void Open();
    void ShowDuePorters();
    static void SetFlag(const char* key);
    static bool Flag(const char* key);
};
