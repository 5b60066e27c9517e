#pragma once
#include <array>

#include "engine/core/Math.h"
#include "game/cardgame/board/CardKind.h"
#include "game/cardgame/board/CardLocation.h"
#include "game/cardgame/board/CardTop.h"
#include "game/cardgame/board/CardType.h"

// What the rules know of one card: face, suit, number, pile, facing, obstacle flags and its
// place on the table (in the table root's units).
class CardModel {
public:
    CardType cardType = CardType::normal;
    CardKind cardKind = CardKind::invalid;
    CardLocation location = CardLocation::Table;
    // 1 to 13, or -1 for a card without a number.
    int number = -1;
    bool isFaceUp = true;
    std::array<bool, kCardTopCount> isTopsValid{};
    engine::Vec2 pos{};
    // Degrees; the view turns the card by its negative.
    float angle = 0;
    // The level's card scale.
    float scale = 0;
    // Leaves a Leaves card starts with.
    int leavesLayer = 0;

    bool Has(CardTop top) const { return isTopsValid[static_cast<std::size_t>(top)]; }
    void Set(CardTop top, bool on) { isTopsValid[static_cast<std::size_t>(top)] = on; }

    bool IsTriangle() const { return Has(CardTop::UpperTriangle) || Has(CardTop::LowerTriangle); }
    bool IsLetter() const { return Has(CardTop::Letter) || Has(CardTop::LetterRed); }
    bool IsVine() const { return Has(CardTop::VineGreen) || Has(CardTop::VineRed); }
    bool IsKindFillCard() const {
        return Has(CardTop::Spade) || Has(CardTop::Heart) || Has(CardTop::Club) || Has(CardTop::Diamond);
    }
    bool IsRed() const { return IsRedKind(cardKind); }
};
