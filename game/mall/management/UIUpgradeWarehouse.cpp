/*
 * Supplies the warehouse's title, its five figures and its worker's animation to the shared
 * upgrade panel, which asks for them on each refresh.
 */
#include "game/mall/management/UIUpgradeWarehouse.h"

#include "game/app/MultiLanguage.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/UpgradeColours.h"

namespace {
constexpr int kTextWarehouseLevel = 35;
} // namespace

std::string UIUpgradeWarehouse::Title() const {
    // Levels are stored from 0 and shown from 1, so level 0 reads as 1.
    return MultiLanguage::GetLanguageStringById(kTextWarehouseLevel) + " " + std::to_string(Post().level + 1);
}

// The order has to follow the row labels in the panel's template, as figures are matched to rows
// by position. At the top there is no next level to ask for, so deltas are empty and boosts are
// left out.
std::vector<UIUpgradePanel::Figure> UIUpgradeWarehouse::Figures(bool top) const {
    WarehouseController& c = Post();
    const WarehouseLevelData cur = c.LevelData();
    if (top) {
        return {{cur.totalExtraction.GetString() + "/s", {}, ""},
                {cur.transporters.GetString(), {}, ""},
                {cur.loadPerTansporter.GetString(), {}, ""},
                {cur.loadingSpeed.GetString() + "/s", {}, ""},
                {cur.walkingSpeed.GetString(), {}, ""}};
    }
    const WarehouseManagerModel& roster = WarehouseManagerModel::Instance();
    const float w = roster.GetWalkingBoostEffect(0);
    const float sp = roster.GetLoadingSpeedBoostEffect(0);
    const float e = roster.GetLoadingExpansionBoostEffect(0);
    const WarehouseLevelData next = c.GetNextStepUpgradeData(1);
    // Deltas compare unboosted data while the values carry the boost: a load of 100 with factor 2
    // shows 200, and a next level of 110 still shows "+10".
    const auto delta = [](const BigNum& a, const BigNum& b) { return "+" + (a - b).GetString(); };
    return {{cur.totalExtraction.GetString() + "/s", UpgradeColours::Boosted(w > 1 || sp > 1 || e > 1),
             delta(next.totalExtraction, cur.totalExtraction)},
            {cur.transporters.GetString(), {}, delta(next.transporters, cur.transporters)},
            {(cur.loadPerTansporter * e).GetString(), UpgradeColours::Boosted(e > 1),
             delta(next.loadPerTansporter, cur.loadPerTansporter)},
            {(cur.loadingSpeed * sp).GetString() + "/s", UpgradeColours::Boosted(sp > 1),
             delta(next.loadingSpeed, cur.loadingSpeed)},
            {(cur.walkingSpeed * w).GetString() + "/s", UpgradeColours::Boosted(w > 1),
             delta(next.walkingSpeed, cur.walkingSpeed)}};
}

std::string UIUpgradeWarehouse::HeadAnimation() const {
    // An active index of 0 gives "idle_r2_1", the first of the ten names the template defines.
    return "idle_r2_" + std::to_string(CollectibleModel::GetActive(CollectibleModel::kPorterKind) + 1);
}
