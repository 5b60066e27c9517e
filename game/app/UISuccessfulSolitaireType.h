#pragma once
#include <cstdint>

// The icon of the card side's reward pop-up; the value is the icon's place in the pop-up. The
// seven boosters stand in booster order from Turnover, so a booster's icon is its value + 5.
enum class UISuccessfulSolitaireType : std::int32_t {
    Gems = 0,
    Coins = 1,
    PiggyBank = 2,
    JackpotFreeCount = 3,
    Lives = 4,
    Turnover = 5,
    Add3Cards = 6,
    AddJoker = 7,
    Wild = 8,
    Fireworks = 9,
    Undo = 10,
    Add5Cards = 11,
    Pick = 12,
    Sickle = 13,
    Seeds = 14,
    Boost2x = 15,
    Boost4x = 16,
    Boost5x = 17,
    Boost10x = 18,
    Boost20x = 19,
    Boost50x = 20,
    BeePack = 21,
    Boost100x = 22,
    Boost5x10x100x = 23,
    Points = 24,
    Shovel = 25,
};
