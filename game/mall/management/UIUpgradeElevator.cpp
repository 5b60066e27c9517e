/*
 * Supplies the elevator's title, figures and head animation to the shared upgrade panel. Figures
 * reads the level data from the controller and the booster effects from the manager roster, and
 * pairs each value with its gain at the next level.
 */
#include "game/mall/management/UIUpgradeElevator.h"

#include "game/app/MultiLanguage.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/UpgradeColours.h"

namespace {
constexpr int kTextElevatorLevel = 20;
} // namespace

std::string UIUpgradeElevator::Title() const {
    // Levels are stored from 0 and shown from 1, so level 9 reads as 10.
    return MultiLanguage::GetLanguageStringById(kTextElevatorLevel) + " " + std::to_string(Post().level + 1);
}

std::vector<UIUpgradePanel::Figure> UIUpgradeElevator::Figures(bool top) const {
    ElevatorController& c = Post();
    const ElevatorLevelData cur = c.LevelData();
    // At the top there is no next level, so the figures carry no gain, and they are shown without
    // boosts.
    if (top) {
        return {{cur.totalExtraction.GetString() + "/s", {}, ""},
                {cur.load.GetString(), {}, ""},
                {cur.movementSpeed.GetString(), {}, ""},
                {cur.loadingSpeed.GetString() + "/s", {}, ""}};
    }
    const ElevatorManagerModel& roster = ElevatorManagerModel::Instance();
    const float w = roster.GetWalkingBoostEffect(0);
    const float sp = roster.GetLoadingSpeedBoostEffect(0);
    const float e = roster.GetLoadingExpansionBoostEffect(0);
    const ElevatorLevelData next = c.GetNextStepUpgradeData(1);
    // This gain is the difference between the two speeds as GetNumText writes them, not between
    // the raw values.
    const BigNum loadingDelta = BigNum(next.loadingSpeed.GetNumText()) - BigNum(cur.loadingSpeed.GetNumText());
    // Boosts multiply the load and speeds shown but not their gains: a load of 100 with effect 2
    // reads 200, and a next load of 110 still adds "+10". The total is coloured if any of the
    // three boosts is active.
    return {{cur.totalExtraction.GetString() + "/s", UpgradeColours::Boosted(w > 1 || sp > 1 || e > 1),
             "+" + (next.totalExtraction - cur.totalExtraction).GetString()},
            {(cur.load * e).GetString(), UpgradeColours::Boosted(e > 1), "+" + (next.load - cur.load).GetString()},
            {(cur.movementSpeed * w).GetString(), UpgradeColours::Boosted(w > 1),
             "+" + (next.movementSpeed - cur.movementSpeed).GetString()},
            {(cur.loadingSpeed * sp).GetString() + "/s", UpgradeColours::Boosted(sp > 1), "+" + loadingDelta.GetString()}};
}

std::string UIUpgradeElevator::HeadAnimation() const {
    return "standy_" + std::to_string(CollectibleModel::GetActive(CollectibleModel::kElevatorKind) + 1);
}
