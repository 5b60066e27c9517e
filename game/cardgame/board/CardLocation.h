#pragma once
#include <cstdint>

// The pile a card is in. A matched card keeps the location it had before its match, so that an
// undo knows where to return it; Reserve2 is never assigned.
enum class CardLocation : std::int32_t {
    Table = 0,
    Left = 1,     // the stock
    Reserve1 = 2, // the open pile
    Reserve2 = 3,
    Matched = 4,
};
