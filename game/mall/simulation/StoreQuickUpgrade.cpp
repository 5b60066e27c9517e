/*
 * Works out a quick-upgrade offer: steps, price text, gems, and whether the wallet and the gems
 * each cover it.
 */
#include "game/mall/simulation/StoreQuickUpgrade.h"

#include <algorithm>

#include "game/mall/management/UIUpgradeFloor.h"

int StoreQuickUpgrade::ModeSteps(int level, int mode) {
    const int m = std::clamp(mode, 0, kMaxMode);
    // Held to the levels left; above the top the difference is negative and becomes 0.
    return std::max(0, std::min(kTopLevel - level, UIUpgradeFloor::expectedSteps[static_cast<size_t>(m)]));
}

StoreQuickUpgrade::Offer StoreQuickUpgrade::Compute(const Input& in) {
    Offer o;
    if (in.level >= kTopLevel) {
        o.atTop = true;
        return o;
    }
    BigNum price;
    if (in.mode == kMaxMode && in.maxStep > 0) {
        o.steps = in.maxStep;
        price = in.maxSpendCash;
    } else {
        o.steps = in.mode == kMaxMode ? 1 : ModeSteps(in.level, in.mode);
        price = in.stepsCash(o.steps) * in.costFactor;
    }
    o.cashText = price.GetString();
    o.gems = o.steps;
    // The price is read back from its text, so the test uses the rounded figure the player sees.
    o.affordable = !(BigNum(o.cashText) > in.wallet);
    o.enoughGems = in.blueGems >= o.gems;
    return o;
}
