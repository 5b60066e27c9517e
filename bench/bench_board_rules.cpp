// Cost of the board's move search after an action, in µs per search (the Time column).
// Target: the best move of a 40-card table with the open pile's top <= 20 µs. The search looks
// at every pair of playable cards (quadratic in the table), for merges and then for pairs; it
// runs after actions and for the dead-end check, never every frame.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/HintSearch.h"

namespace {

std::vector<CardModel> Table(int n) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> number(1, 13), kind(0, 3), fill(0, 9);
    std::vector<CardModel> cards(n);
    for (CardModel& c : cards) {
        c.number = number(rng);
        c.cardKind = static_cast<CardKind>(kind(rng));
        if (fill(rng) == 0) { // a suit-fill card now and then
            c.number = -1;
            c.cardKind = CardKind::invalid;
            c.Set(CardTop::Heart, true);
        }
    }
    return cards;
}

void BM_BestMove(benchmark::State& state) {
    const std::vector<CardModel> cards = Table(static_cast<int>(state.range(0)));
    std::vector<const CardModel*> table;
    for (const CardModel& c : cards) table.push_back(&c);
    CardModel top;
    top.number = 5;
    top.cardKind = CardKind::heart;
    for (auto _ : state) benchmark::DoNotOptimize(HintSearch::Best(table, &top));
}
BENCHMARK(BM_BestMove)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
