/*
 * Judges a pair from the two card models alone, reading them without changing them: jokers first,
 * then equal numbers, then where a card ends up.
 */
#include "game/cardgame/board/MatchRule.h"

#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

bool MatchRule::IsTwoCardsMatchable(const CardModel& a, const CardModel& b) {
    if (a.cardType == CardType::joker || b.cardType == CardType::joker) return true;
    return a.number != -1 && a.number == b.number;
}

int MatchRule::FateOf(const CardModel& card, const CardModel& partner) {
    const bool bandaged = card.Has(CardTop::Bandage);
    // The answer differs per side: for a joker and a plain 7, the 7 goes to the stock and the
    // joker to the matched pile. Two jokers both count as matched.
    if (partner.cardType == CardType::joker && card.cardType != CardType::joker && !bandaged)
        return SolitaireMatchUndo::kFateToStock;
    return bandaged ? SolitaireMatchUndo::kFateBandageOff : SolitaireMatchUndo::kFateMatched;
}
