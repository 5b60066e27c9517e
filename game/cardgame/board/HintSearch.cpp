/*
 * Goes through the candidate pairs twice, first for suit-fill merges and then for matches, and
 * keeps the best offer. With no offer in either pass the result is empty, which means no move is
 * left.
 */
#include "game/cardgame/board/HintSearch.h"

#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/KindFillRule.h"
#include "game/cardgame/board/MatchRule.h"
#include "game/cardgame/board/ScoreAddModel.h"

namespace {

// Calls `visit(i, j)` for every table pair i < j, then for every table card with the open
// pile's top (j = kOpenTop), in the search order.
template <class F>
void ForEachPair(const std::vector<const CardModel*>& table, const CardModel* openTop, F&& visit) {
    // Three table cards and an open top are visited as 0-1, 0-2, 1-2, then 0, 1 and 2 with the
    // top.
    const int n = static_cast<int>(table.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) visit(i, j);
    if (openTop)
        for (int i = 0; i < n; ++i) visit(i, HintSearch::kOpenTop);
}

} // namespace

std::optional<HintSearch::Move> HintSearch::Best(const std::vector<const CardModel*>& table,
                                                 const CardModel* openTop) {
    auto card = [&](int k) -> const CardModel& { return k == kOpenTop ? *openTop : *table[k]; };
    std::optional<Move> best;
    auto offer = [&best](Move m) {
        // Strictly greater, so on a tie the earlier find stays; ranks compare by MatchType's
        // numeric order.
        if (!best || static_cast<int>(m.rank) > static_cast<int>(best->rank)) best = m;
    };
    ForEachPair(table, openTop, [&](int i, int j) {
        if (KindFillRule::IsTwoCardKindFillable(card(i), card(j))) offer({i, j, MatchType::FillKind, true});
    });
    ForEachPair(table, openTop, [&](int i, int j) {
        if (MatchRule::IsTwoCardsMatchable(card(i), card(j)))
            offer({i, j, ScoreAddModel::GetMatchType(card(i).cardKind, card(j).cardKind), false});
    });
    return best;
}
