#pragma once

class CardModel;

// When two cards pair off, and what becomes of each card of a pair.
class MatchRule {
public:
    // A joker pairs with anything; otherwise the numbers must be equal (and a card without a
    // number, -1, pairs with nothing). Suits and obstacles play no part: a card whose obstacle
    // forbids it is never selectable in the first place.
    static bool IsTwoCardsMatchable(const CardModel& a, const CardModel& b);

    // Where `card` goes when it pairs with `partner` (a SolitaireMatchUndo fate): a bandaged card
    // only loses its bandage and stays; a joker sends a plain partner onto the stock; anything
    // else goes to the matched pile.
    static int FateOf(const CardModel& card, const CardModel& partner);
};
