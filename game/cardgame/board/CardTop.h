#pragma once
#include <cstddef>
#include <cstdint>

// Obstacle flags of a card; the values index CardModel::isTopsValid. Level files set only the
// bandage, moss, vine, leaves, triangle, letter and suit-fill flags.
enum class CardTop : std::int32_t {
    Bandage = 0,
    KeyGray = 1,
    KeyBlue = 2,
    KeyGreen = 3,
    KeyRed = 4,
    LockGray = 5,
    LockBlue = 6,
    LockGreen = 7,
    LockRed = 8,
    MossGreen = 9,
    MossRed = 10,
    VineGreen = 11,
    VineRed = 12,
    Leaves = 13,
    Chain = 14,
    Add = 15,
    Subtract = 16,
    Lucky = 17,
    UpperTriangle = 18,
    LowerTriangle = 19,
    RemoveLetter = 20,
    Letter = 21,
    Spade = 22,
    Heart = 23,
    Club = 24,
    Diamond = 25,
    RemoveLetterRed = 26,
    LetterRed = 27,
    Count = 28,
};

inline constexpr std::size_t kCardTopCount = static_cast<std::size_t>(CardTop::Count);
