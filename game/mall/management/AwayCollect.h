#pragma once
#include <array>

#include "game/app/BigNum.h"

// The cash waiting in each of the fifteen malls since the player last left it, and its
// collection by cash type: the amount is computed when the reward comes and paid in the same
// step that restarts the five away clocks, so a second reward pays only what waits then.
class AwayCollect {
public:
    static constexpr int kCashTypes = 3;
    static constexpr int kBuildings = 5;
    static constexpr int kMalls = kCashTypes * kBuildings;
    // Malls away this long or less have nothing waiting.
    static constexpr float kMinSeconds = 2;

    struct Waiting {
        std::array<BigNum, kMalls> amounts{};
        std::array<BigNum, kCashTypes> totals{};
    };

    static BigNum MallAmount(int cashType, int building);
    // Every mall's waiting cash, and each cash type's total of its five malls.
    static Waiting Compute();
    static BigNum TypeTotal(int cashType);
    // Collects cash type `cashType` twice over: the total as shown, doubled, into its wallet,
    // with its five away clocks restarted. Returns what was paid; nothing when the clocks
    // could not be restarted (no game clock), so nothing waiting is lost either.
    static BigNum CollectDoubled(int cashType);
};
