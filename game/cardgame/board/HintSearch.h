#pragma once
#include <optional>
#include <vector>

#include "game/cardgame/board/MatchType.h"

class CardModel;

// The best move on offer: a suit-fill merge first (ranked FillKind), then the pair whose class
// ranks highest; on equal ranks the one found first (merges before pairs, the table before the
// open pile, lower list positions first). The same search tells the dead-end check whether any
// move is left.
class HintSearch {
public:
    // `second` names the open pile's top.
    static constexpr int kOpenTop = -1;

    struct Move {
        int first = 0;  // position in the table list given
        int second = 0; // position in the table list, or kOpenTop
        MatchType rank = MatchType::Normal;
        bool merge = false; // a suit-fill merge rather than a pair
    };

    // `table`: the table cards a tap could play now (selectable and face up), in table order;
    // `openTop`: the open pile's top when it is selectable, else null.
    static std::optional<Move> Best(const std::vector<const CardModel*>& table, const CardModel* openTop);
};
