/*
 * Fits the shared upgrade panel to one store and ties it to the guide step that points at the
 * upgrade button. CurrentStation picks the store and keeps it in controller, which Title and
 * Figures then read. The guide step is made ready once the panel has opened, finished by an
 * upgrade, and withdrawn if the panel closes without one.
 */
#include "game/mall/management/UIUpgradeFloor.h"

#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/StoreUpgradeStation.h"
#include "game/mall/management/UpgradeColours.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/UIGuide.h"

namespace {
constexpr int kTextStore = 29;
constexpr int kTextLevel = 83;
constexpr GUIDE_TYPE kHandStep = GUIDE_TYPE::GUIDE_TAP_UPGRADE_BUTTON;
} // namespace

std::unique_ptr<UpgradeStation> UIUpgradeFloor::CurrentStation() {
    // This has to run before Title or Figures, since both dereference controller without a null
    // check.
    controller = DataMangagerStore::Instance().currentStoreController;
    return std::make_unique<StoreUpgradeStation>(controller);
}

std::string UIUpgradeFloor::Title() const {
    const StoreController& c = *controller.Get();
    // Layer and level are both stored from 0, so layer 0 at level 9 is shown as store 1, level 10.
    return MultiLanguage::GetLanguageStringById(kTextStore) + " " + std::to_string(c.layer + 1) + " " +
           MultiLanguage::GetLanguageStringById(kTextLevel) + " " + std::to_string(c.level + 1);
}

std::vector<UIUpgradePanel::Figure> UIUpgradeFloor::Figures(bool top) const {
    StoreController& c = *controller.Get();
    const int layer = c.layer;
    const StoreLevelData cur = c.LevelData();
    // With no level left to buy, the plain values are shown with empty gains and no boost colours.
    if (top) {
        return {{cur.totalExtraction.GetString() + "/s", {}, ""},
                {cur.clerkCount.GetString(), {}, ""},
                {cur.walkingSpeed.GetString(), {}, ""},
                {cur.workingSpeed.GetNumText() + "/s", {}, ""},
                {cur.clerkCapacity.GetNumText(), {}, ""}};
    }
    const StoreManagerModel& roster = StoreManagerModel::Instance();
    const float w = roster.GetWalkingBoostEffect(layer);
    const float s = roster.GetWorkingBoostEffect(layer);
    const StoreLevelData next = c.GetNextStepUpgradeData(1);
    // The total is taken through GetTotal for this layer, and so is the next one below, so the
    // gain compares like with like.
    const BigNum total = cur.GetTotal(layer);
    const BigNum sellingDelta = BigNum(next.workingSpeed.GetNumText()) - BigNum(cur.workingSpeed.GetNumText());
    // A boosted speed is multiplied and coloured while its gain stays unboosted: walking speed 2
    // with effect 1.5 reads 3, and a next speed of 2.5 adds 0.5. Clerk count and capacity have no
    // boost, so their colour stays at the default.
    return {{total.GetStringForShow() + "/s", UpgradeColours::Boosted(w > 1 || s > 1),
             "+" + (next.GetTotal(layer) - total).GetString()},
            {cur.clerkCount.GetString(), {}, "+" + (next.clerkCount - cur.clerkCount).GetString()},
            {(cur.walkingSpeed * w).GetString(), UpgradeColours::Boosted(w > 1),
             "+" + (next.walkingSpeed - cur.walkingSpeed).GetString()},
            {(cur.workingSpeed * s).GetNumText() + "/s", UpgradeColours::Boosted(s > 1), "+" + sellingDelta.GetNumText()},
            {cur.clerkCapacity.GetNumText(), {}, "+" + (next.clerkCapacity - cur.clerkCapacity).GetNumText()}};
}

std::string UIUpgradeFloor::HeadAnimation() const {
    return "cash_ready_" + std::to_string(CollectibleModel::GetActive(CollectibleModel::kClerkKind) + 1);
}

void UIUpgradeFloor::OnUpgraded() {
    DataManager& data = DataManager::Instance();
    // One upgrade completes both the store upgrade step and the button step, so OnExit no longer
    // withdraws the latter.
    data.SetGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE);
    data.SetGuideFinish(GUIDE_TYPE::GUIDE_TAP_UPGRADE_BUTTON);
}

void UIUpgradeFloor::OnOpenAnimationFinshied() {
    UIUpgradePanel::OnOpenAnimationFinshied();
    DataManager& data = DataManager::Instance();
    // After the step is finished, later openings leave the guide alone.
    if (data.IsGuideFinish(kHandStep)) return;
    if (UIGuide* guide = UIGuide::Instance()) {
        // The button is handed to the guide before the step is made ready, so the guide has its
        // target by then.
        if (engine::Button* b = buttonUpgrade.Get())
            guide->guideTransforms[static_cast<size_t>(kHandStep)] = b->gameObject()->ref();
    }
    data.guideFinishAction.Invoke();
    // Set only if not ready yet, so an already pending step is not announced twice.
    if (!data.IsGuideReady(kHandStep)) data.SetGuideReady(kHandStep, true);
}

void UIUpgradeFloor::OnExit() {
    UIUpgradePanel::OnExit();
    DataManager& data = DataManager::Instance();
    // Closing without an upgrade takes the step back, because its button is gone with the panel;
    // the next opening makes it ready again.
    if (!data.IsGuideFinish(kHandStep)) data.SetGuideReady(kHandStep, false);
}
