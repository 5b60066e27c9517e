#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/ScoreAddModel.h"

class LevelDataManager;

// Decides whether a dealt level can be cleared, and with which best and worst clearing scores,
// by a memoised search over every state the player can reach. The pair rule, the fates of a
// pair's cards, suit-fill merges, selectability, cover and scoring come from the board's own
// models; the search only sequences them the way the board does after each tap.
class DealSolver {
public:
    // A dealt level: table cards in deal order (a later card lies above an earlier one) and the
    // stock, element 0 its top, turnover cards already placed at its bottom.
    struct Deal {
        std::vector<CardModel> table;
        std::vector<CardModel> stock;
    };
    struct Verdict {
        bool winnable = false;
        // Clearing scores over all winning lines: pairs plus 10 per stock card left at the end.
        int best = 0;
        int worst = 0;
        std::size_t states = 0;
        // False when the search gave up at its state budget; the rest then means nothing.
        bool decided = true;
    };

    // States the search may store before it gives up; 0 for no limit.
    std::size_t stateBudget = 0;

    // The level LevelDataManager built last, with `turnovers` turnover cards under its stock.
    static Deal FromBuiltLevel(const LevelDataManager& levels, int turnovers);

    Verdict Solve(const Deal& deal);

private:
    struct Value {
        bool win = false;
        int best = 0;
        int worst = 0;
    };
    // One reachable position. Cards are named by their place in `cards`: the table's slots
    // first, then the stock's cards.
    struct State {
        std::vector<CardModel> cards;
        std::vector<std::int8_t> leaves; // leaves left on each card
        std::uint64_t onTable = 0;
        std::vector<std::uint8_t> stock; // element 0 is the top
        std::vector<std::uint8_t> open;  // the last element is the top
        ScoreAddModel chain;
    };

    Value Search(const State& s);
    std::string KeyOf(const State& s) const;
    bool Uncovered(const State& s, int slot) const;
    bool Playable(const State& s, int card) const;
    std::vector<int> PlayableCards(const State& s) const;

    State AfterPair(const State& s, int a, int b, int& points) const;
    State AfterMerge(const State& s, int a, int b) const;
    State AfterDraw(const State& s) const;
    void Leave(State& s, int card) const;
    void ShrinkLeaves(State& s) const;
    void UnlockLetter(State& s, CardTop letter) const;
    void FreeVines(State& s) const;
    void MergeTriangles(State& s) const;
    void UseUpObstacles(State& s, int card) const;
    int OpenTop(const State& s) const { return s.open.empty() ? -1 : s.open.back(); }

    int tableCount = 0;
    // Bit j of cover[i]: table slot j lies above slot i and overlaps it.
    std::vector<std::uint64_t> cover;
    std::unordered_map<std::string, Value> memo;
    bool exhausted = false;
};
