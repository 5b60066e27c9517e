#pragma once
#include <functional>
#include <string>

#include "game/app/BigNum.h"

// What a store's quick-upgrade button offers and what a tap on it buys: a number of levels by
// the upgrade mode (x1, x10, x50, max), their cash price as displayed and one blue gem per level.
// The price is always the displayed text read back, so what is paid is what was shown.
class StoreQuickUpgrade {
public:
    static constexpr int kTopLevel = 799;
    static constexpr int kMaxMode = 3;

    struct Input {
        int level = 0;
        int mode = 0;                 // 0 x1, 1 x10, 2 x50, 3 max
        int maxStep = 0;              // the largest affordable upgrade's levels
        BigNum maxSpendCash;          // and its price, cost boost included
        float costFactor = 1.0f;
        BigNum wallet;
        int blueGems = 0;
        // Price of the next n levels without the cost boost.
        std::function<BigNum(int n)> stepsCash;
    };

    struct Offer {
        int steps = 0;
        std::string cashText = "0";   // the price as shown (GetString form)
        int gems = 0;
        bool atTop = false;
        bool affordable = false;      // the cash covers it and the store is below the top
        bool enoughGems = false;
    };

    static Offer Compute(const Input& in);
    // The levels a fixed mode offers from a level.
    static int ModeSteps(int level, int mode);
};
