/*
 * Decides whether two cards make a suit-fill merge, and which of them is the target, by testing
 * each suit both ways round.
 */
#include "game/cardgame/board/KindFillRule.h"

#include <utility>

#include "game/cardgame/board/CardModel.h"

namespace {
constexpr std::pair<CardTop, CardKind> kSuits[] = {{CardTop::Spade, CardKind::spade},
                                                   {CardTop::Heart, CardKind::heart},
                                                   {CardTop::Club, CardKind::club},
                                                   {CardTop::Diamond, CardKind::diamond}};
}

std::optional<KindFillRule::Merge> KindFillRule::Find(const CardModel& first, const CardModel& second) {
    for (const auto& [top, kind] : kSuits) {
        // A heart fill card as `first` with a heart as `second` gives {true, Heart}.
        if (first.Has(top) && second.cardKind == kind) return Merge{true, top};
        if (second.Has(top) && first.cardKind == kind) return Merge{false, top};
    }
    return std::nullopt;
}

bool KindFillRule::IsTwoCardKindFillable(const CardModel& first, const CardModel& second) {
    // The flags must differ: two fill cards or two ordinary ones fail here, a check Find does not
    // make itself.
    return first.IsKindFillCard() != second.IsKindFillCard() && Find(first, second).has_value();
}
