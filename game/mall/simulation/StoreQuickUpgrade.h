#pragma once
#include "game/mall/management/UpgradeOffer.h"

// What a store's quick-upgrade button offers and what a tap on it buys: the store upgrade
// panel's offer in the stored mode, one blue gem per level.
class StoreQuickUpgrade {
public:
    static constexpr int kTopLevel = UpgradeOffer::kStoreTopLevel;
    static constexpr int kMaxMode = UpgradeOffer::kMaxMode;

    using Input = UpgradeOffer::Input;
    using Offer = UpgradeOffer::Offer;

    static Offer Compute(const Input& in) { return UpgradeOffer::Compute(in); }
    // The levels a fixed mode offers from a level.
    static int ModeSteps(int level, int mode) { return UpgradeOffer::ModeSteps(level, mode, kTopLevel); }
};
