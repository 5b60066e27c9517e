#pragma once
#include <array>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"
#include "game/mall/simulation/ManagerSlot.h"
#include "game/mall/simulation/StoreLevelData.h"
#include "game/mall/simulation/StoreQuickUpgrade.h"

namespace engine {
class SkeletonAnimation;
class Slider;
class Text;
} // namespace engine

class BoostManager;
class ClerkManager;

// One store floor of the running mall: its level, its stock, its six clerk places, its manager
// with the boost and cool-down, the quick-upgrade button and the opening show. The stored state
// is the store data's; this view runs the clerks and hands stock to the elevator.
class StoreController : public engine::Component {
public:
    static constexpr int kClerkPlaces = 6;
    static constexpr const char* kLevelUpShowKey = "store_level_up_show";

    int layer = 0;
    int level = 0;
    bool isOpen = false;
    bool hasInit = false;
    int buiding = 0;
    BigNum leftCash;
    StoreLevelData levelData;
    std::shared_ptr<BoostManager> bm;

    // Views, set by the template.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> textCashLeft;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphicArrow;
    engine::Ref<engine::GameObject> objUpgradeButton;
    engine::Ref<engine::GameObject> objUpgradeButtonGray;
    std::array<engine::Ref<ClerkManager>, kClerkPlaces> clerkManagers;
    engine::Ref<engine::GameObject> goLevelUp;
    engine::Ref<engine::GameObject> goDiscoBoost;
    ManagerSlot managerSlot;
    engine::Ref<engine::Slider> sliderLevel;
    std::array<engine::Ref<engine::Text>, 2> textUpgrades;
    std::array<engine::Ref<engine::Text>, 2> textCashNeeds;
    std::array<engine::Ref<engine::Text>, 2> textBlueGemsNeeds;
    engine::Ref<engine::Text> textTotalOutput;
    engine::Ref<engine::Text> textFloor;

    // The largest affordable upgrade at the last refresh.
    int maxStepForUI = 0;
    BigNum maxSpendCash;
    BigNum lastOutPut;
    // What the quick-upgrade button showed at the last refresh.
    StoreQuickUpgrade::Offer shownOffer;
    // Filled and cleared by the store upgrade panel; the station never raises it.
    engine::Action<> actionGetMaxStepsFinished;

    // The figures at the present level, recomputed.
    const StoreLevelData& LevelData();
    BigNum GetCurrentExtraction();
    StoreLevelData GetNextStepUpgradeData(int steps) const;
    BigNum GetNextStepUpgradeCash(int steps) const;
    // The next `steps` upgrades' price without the cost boost.
    BigNum GetStepsCash(int steps) const;
    // Raises the level by steps (held at the top); the caller has paid.
    void LevelUp(int steps);
    bool TakeCash(const BigNum& amount);
    void OpenStore();
    void RefreshWorkers();
    void RefreshContent();
    void NewManagerAdded();
    void NotifyWalkingFinished();
    void FirstClerkBeginWorkingRound();
    void OnButtonManagerTaped();
    void OnButtonBoostTaped();
    static bool IsLevelUpShow();
    void SetLevelUpShow();

    // The quick upgrade.
    void RefreshUpgradeArrow();
    void RefreshUpgradeStepsTexts();
    void OnButtonUpgradeRightNowTaped();
    void OnButtonUnableUpgradeTaped();
    void OnButtonUpgradeTaped();
    // Coins of the last quick upgrade's milestones; they are paid with the upgrade.
    int lastMilestoneCoins = 0;


protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Coroutine ClerkStartUp();
    engine::Coroutine OpeningShow();
    void ScheduleClerks();
    void CashHasChanged();
    bool SlotAllowed() const;
    int ClerkCount();
    void ShowTop();
    void ShowLabel(const std::string& templateName, const std::string& text);
    StoreQuickUpgrade::Offer ComputeOffer();
    void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
    void ShowArrow(int steps);

    engine::Ref<engine::GameObject> m_cleaning;
    int m_stepsCacheLevel = -1;
    int m_stepsCacheSteps = -1;
    BigNum m_stepsCache;
};
