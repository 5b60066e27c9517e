#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/app/BigNum.h"
#include "game/app/MonoSingleton.h"
#include "game/mall/simulation/ElevatorLevelData.h"
#include "game/mall/simulation/ManagerSlot.h"

namespace engine {
class SkeletonAnimation;
class Text;
} // namespace engine

class BoostManager;
class ElevatorRoom;
class WarehouseController;

// The elevator shaft: its level and figures, the pile at the bottom with its put and take, the
// upgrade arrow and button, and the manager corner.
class ElevatorController : public MonoSingleton<ElevatorController> {
public:
    int level = 0;
    ElevatorLevelData levelData;
    BigNum leftCash;
    std::shared_ptr<BoostManager> bm;
    int maxStepForUI = 0;
    BigNum maxSpendCash;

    engine::Ref<ElevatorRoom> room;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> textCashLeft;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    ManagerSlot managerSlot;

    const ElevatorLevelData& LevelData();
    void SetLevelData(const ElevatorLevelData& data) { levelData = data; }
    BigNum GetCurrentExtraction();
    ElevatorLevelData GetNextStepUpgradeData(int steps) const;
    BigNum GetNextStepUpgradeCash(int steps) const;
    void LevelUp(int steps);
    // Unloads into the pile; the first unload in a mall starts its porters.
    bool PutCash(const BigNum& amount);
    // Takes from the pile for a porter.
    bool TakeCash(const BigNum& amount);
    void RefreshContent();
    void HandleCashChangeAction() { RefreshContent(); }
    void RefreshUpgradeArrow();
    void NewManagerAdded();
    void OnButtonUpgradeTaped();
    void OnButtonManagerTaped();
    void OnButtonBoostTaped();
    void Hide() { managerSlot.SetVisible(false); }
    void Show() { managerSlot.SetVisible(true); }

    // The arrow for a number of affordable levels: "up_arrow_3" from 50, "up_arrow_2" from
    // 10, "up_arrow_1" from 1, none at 0.
    static const char* ArrowFor(int steps);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
