#pragma once
#include <functional>
#include <string>

#include "game/app/BigNum.h"

// What an upgrade of a store, the elevator or the warehouse offers in an upgrade mode (x1, x10,
// x50, max): a number of levels, their cash price as displayed and, for the stores, one blue
// gem per level. The price is always the displayed text read back, so what is paid is what was
// shown. The max mode that finds nothing affordable offers one level at the x1 price.
class UpgradeOffer {
public:
    static constexpr int kStoreTopLevel = 799;
    static constexpr int kMaxMode = 3;

    struct Input {
        int level = 0;
        int topLevel = kStoreTopLevel;
        int mode = 0;                 // 0 x1, 1 x10, 2 x50, 3 max
        int maxStep = 0;              // the largest affordable upgrade's levels
        BigNum maxSpendCash;          // and its price, cost boost included
        float costFactor = 1.0f;
        BigNum wallet;
        int gemsPerLevel = 1;
        int blueGems = 0;
        // Price of the next n levels without the cost boost.
        std::function<BigNum(int n)> stepsCash;
    };

    struct Offer {
        int steps = 0;
        std::string cashText = "0";   // the price as shown (GetString form)
        int gems = 0;
        bool atTop = false;
        bool affordable = false;      // the cash covers it and the station is below the top
        bool enoughGems = false;

        bool CanBuy() const { return affordable && enoughGems; }
        // The same levels at the same shown price.
        bool SameAs(const Offer& o) const { return steps == o.steps && cashText == o.cashText && gems == o.gems; }
    };

    static Offer Compute(const Input& in);
    // The levels a fixed mode offers from a level, cut at the top.
    static int ModeSteps(int level, int mode, int topLevel = kStoreTopLevel);
    // The levels a mode's preview bar adds: the fixed modes' counts uncut, the max mode's offer.
    static int PreviewSteps(int mode, int maxModeSteps);
};
