#pragma once
#include <cstdint>

// The face kind of a card. No card is ever given gold or blue; they keep their numbers because
// the back and front pictures are looked up by this value.
enum class CardType : std::int32_t {
    normal = 0,
    gold = 1,
    blue = 2,
    // Pairs with any card.
    joker = 3,
    // A stock card that turns the open pile back into the stock.
    turnover = 4,
};
