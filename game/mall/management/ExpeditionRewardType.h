#pragma once
#include <cstdint>

// What a studio project pays. The last four are categories, resolved to one of the others
// when the project is collected.
enum class ExpeditionRewardType : std::int32_t {
    Cash30m = 0,
    Cash1h = 1,
    Boost2x1h = 2,
    Booost10x5m = 3,
    Booost10x10m = 4,
    Booost20x5m = 5,
    UpTo20Coins = 6,
    UpTo30Coins = 7,
    GearGreen = 8,
    GearBlue = 9,
    GeerRed = 10,
    RandomCoins = 11,
    RandomCash = 12,
    RandomBoost = 13,
    RandomAll = 14,
};

inline constexpr int kExpeditionRewardTypeCount = 15;
