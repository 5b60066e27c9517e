#pragma once
#include <cstdint>

// The kind of an undo record. A move (a pair, a draw, a suit-fill merge) is taken back by
// itself; the side effects a move set off (letters, vines, triangle merges) lie above it on
// the stack and take the next record back with them.
enum class UserAction : int32_t {
    MatchTwoCards = 0,
    TurnOneCard = 1,
    TurnTwoCards = 2, // never recorded
    TriangleMerge = 3,
    LetterOpen = 4,
    LetterRedOpen = 5,
    KindCardMerge = 6,
    BandageRemove = 7, // never recorded
    VineGreenRemove = 8,
    VineRedRemove = 9,
};
