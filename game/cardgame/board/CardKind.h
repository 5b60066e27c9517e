#pragma once
#include <cstdint>

// A card's suit. Hearts and diamonds (the odd values) are red.
enum class CardKind : std::int32_t {
    spade = 0,
    heart = 1,
    club = 2,
    diamond = 3,
    joker = 4,
    invalid = 5,
};

inline bool IsRedKind(CardKind kind) {
    return kind == CardKind::heart || kind == CardKind::diamond;
}
