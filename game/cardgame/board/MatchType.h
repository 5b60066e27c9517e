#pragma once
#include <cstdint>

// The class of a scored pair, from the suits of its two cards. Two cards without a suit give
// the unnamed value 10, which scores nothing like FillKind. The values also rank possible
// moves for the hint search (higher is better).
enum class MatchType : int32_t {
    Normal = 0,         // one red and one black card
    Black = 1,          // two black cards, the first of a black chain
    Red = 2,            // two red cards, the first of a red chain
    BlackAgain = 3,     // a black pair that continues a black chain
    RedAgain = 4,       // a red pair that continues a red chain
    PerfectSpade = 5,   // two spades
    PerfectHeart = 6,   // two hearts
    PerfectClub = 7,    // two clubs
    PerfectDiamond = 8, // two diamonds
    FillKind = 9,       // two jokers; the hint search also ranks a suit-fill merge with it
};
