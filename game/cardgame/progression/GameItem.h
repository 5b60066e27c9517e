#pragma once
#include <cstdint>

// The card side's reward kinds, also the place of each kind's icon in the item icon view. The
// boosters follow in booster order, so a booster's item is its BoosterType value + 4.
enum class GameItem : int32_t {
    Gems = 0,
    Coins = 1,
    Lives = 2,
    Points = 3,
    Turnover = 4,
    Add3Cards = 5,
    AddJoker = 6,
    Wild = 7,
    Fireworks = 8,
    Undo = 9,
    Add5Cards = 10,
};
