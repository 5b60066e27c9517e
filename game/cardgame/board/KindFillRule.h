#pragma once
#include <optional>

#include "game/cardgame/board/CardTop.h"

class CardModel;

// The suit-fill merge: an empty card of a suit takes in a card of that suit and becomes it.
class KindFillRule {
public:
    struct Merge {
        bool targetIsFirst = false; // the suit-fill card is `first` (else `second`)
        CardTop top = CardTop::Spade;
    };
    // The merge `first` (the selected card) and `second` (the tapped one) would make, trying the
    // suits in the order spade, heart, club, diamond.
    static std::optional<Merge> Find(const CardModel& first, const CardModel& second);
    // Exactly one of the two is a suit-fill card and the other has one of its suits.
    static bool IsTwoCardKindFillable(const CardModel& first, const CardModel& second);
};
