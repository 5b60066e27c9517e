/*
 * Works out how many levels a mode offers, their price and whether cash and gems cover them, from
 * the input alone.
 */
#include "game/mall/management/UpgradeOffer.h"

#include <algorithm>

#include "game/mall/management/UIUpgradeFloor.h"

namespace {
constexpr const auto& kFixedSteps = UIUpgradeFloor::expectedSteps;
} // namespace

int UpgradeOffer::ModeSteps(int level, int mode, int topLevel) {
    const int m = std::clamp(mode, 0, kMaxMode - 1);
    // Level 795 in x10 with top 799 gives min(4, 10) = 4; at or past the top it gives 0.
    return std::max(0, std::min(topLevel - level, kFixedSteps[static_cast<size_t>(m)]));
}

int UpgradeOffer::PreviewSteps(int mode, int maxModeSteps) {
    if (mode >= kMaxMode) return maxModeSteps;
    return kFixedSteps[static_cast<size_t>(std::max(mode, 0))];
}

UpgradeOffer::Offer UpgradeOffer::Compute(const Input& in) {
    Offer o;
    if (in.level >= in.topLevel) {
        o.atTop = true;
        o.enoughGems = true;
        return o;
    }
    BigNum price;
    if (in.mode == kMaxMode && in.maxStep > 0) {
        o.steps = std::min(in.maxStep, in.topLevel - in.level);
        // This price already includes the cost factor; the other branch has to multiply it in.
        price = in.maxSpendCash;
    } else {
        o.steps = in.mode == kMaxMode ? 1 : ModeSteps(in.level, in.mode, in.topLevel);
        price = in.stepsCash(o.steps) * in.costFactor;
    }
    o.cashText = price.GetString();
    o.gems = o.steps * in.gemsPerLevel;
    o.affordable = !(BigNum(o.cashText) > in.wallet);
    o.enoughGems = in.blueGems >= o.gems;
    return o;
}
