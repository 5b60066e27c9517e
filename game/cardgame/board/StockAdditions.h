#pragma once
#include "engine/sched/Coroutine.h"

// The steps that put extra cards on the stock (the Wild card, three random cards, turnover
// cards), run by the board's pre-level booster sequence. The in-level boosters provide them
// and hand themselves to SolitaireMatch::SetStockAdditions; the board runs each only while its
// provider lives.
class StockAdditions {
public:
    virtual ~StockAdditions() = default;
    virtual engine::Coroutine AddJokerToLeftCardsCoroutine() = 0;
    virtual engine::Coroutine AddCardsToLeftCardsCoroutine(int count) = 0;
    virtual engine::Coroutine AddTurnOverToLeftCardsCoroutine(int count) = 0;
};
