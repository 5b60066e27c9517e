#pragma once
#include <functional>

#include "game/app/BigNum.h"

// The search for the largest upgrade a wallet pays, shared by stores, elevator and warehouse:
// blocks of 100 levels while more than 100 remain, then blocks of 10 while more than 10
// remain, then up to 10 single levels; each only while the running total plus its price stays
// strictly below the wallet. It never passes the top level.
class UpgradeSearch {
public:
    // Price of a block (or a single level) starting at a level.
    using Price = std::function<BigNum(int level)>;

    struct Result {
        int maxStep = 0;
        BigNum maxSpendCash{0.0f};
    };

    struct Prices {
        Price hundred;
        Price ten;
        Price single;
    };

    // costFactor multiplies every price unless it is exactly 1.
    static Result Run(int start, int topLevel, const BigNum& cashLeft, float costFactor, const Prices& prices);
};
