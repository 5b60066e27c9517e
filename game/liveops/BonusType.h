#pragma once
#include <cstdint>

// The prize of a jackpot slot. Tables indexed by prize start at Common (value - 1).
enum class BonusType : std::int32_t {
    Null = 0,
    Common = 1,
    Uncommon = 2,
    Unusual = 3,
    Rare = 4,
    Legendary = 5,
    Jackpot = 6,
    Uncommon2 = 7,
};
