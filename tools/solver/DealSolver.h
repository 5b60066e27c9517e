#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/ScoreAddModel.h"

class LevelDataManager;

// Decides whether a dealt level can be cleared, and with which best and worst clearing scores.
// The pair rule, the fates of a pair's cards, suit-fill merges, selectability, cover and scoring
// come from the board's own models; the search only sequences them the way the board does after
// each tap.
//
// Three searches over the reachable positions, each memoised on a compact key (which table
// cards are gone, their changed obstacles, the stock and the open pile, and for the scores the
// colour chain): first whether the table can be cleared at all, with moves that can never hurt
// played at once and hopeless positions cut off; then the best and the worst clearing scores by
// branch and bound. A score search that runs out of its state budget keeps what it proved: the
// best score of a line it found (so reachable), and for the worst a bound no winning line goes
// below.
class DealSolver {
public:
    // A dealt level: table cards in deal order (a later card lies above an earlier one) and the
    // stock, element 0 its top, turnover cards already placed at its bottom.
    struct Deal {
        std::vector<CardModel> table;
        std::vector<CardModel> stock;
    };
    // One tap sequence: a pair or a suit-fill merge of two cards (named by their place in the
    // deal: the table's slots first, then the stock's cards), or a stock draw.
    struct Move {
        enum class Kind : std::uint8_t { Pair, Merge, Draw };
        Kind kind = Kind::Draw;
        std::uint8_t first = 0;
        std::uint8_t second = 0;
        bool operator==(const Move&) const = default;
    };
    struct Verdict {
        bool winnable = false;
        // False when the winnability search gave up at its state budget; the rest then means
        // nothing.
        bool decided = true;
        // Both score searches ran to the end: best and worst are exact over all winning lines.
        bool exact = false;
        // Clearing scores: pairs plus 10 per stock card left at the end. `best` is the score of
        // `line`; `worst` the lowest clearing score, or a bound below it when not exact.
        int best = 0;
        int worst = 0;
        std::vector<Move> line;
        std::size_t states = 0;
    };

    // Positions the search for a clearing line may store before it gives up; 0 for no limit.
    std::size_t stateBudget = 0;
    // The same for each of the two score searches.
    std::size_t scoreBudget = 0;
    // Off: only whether the table can be cleared, with the score of the line found.
    bool scores = true;

    // The level LevelDataManager built last, with `turnovers` turnover cards under its stock.
    static Deal FromBuiltLevel(const LevelDataManager& levels, int turnovers);

    Verdict Solve(const Deal& deal);
    // Plays `line` from the deal; the clearing score when it clears the table by legal moves.
    std::optional<int> Replay(const Deal& deal, const std::vector<Move>& line);
    // A score no line that clears the deal's table can stay below, worked out without a search.
    int ScoreFloor(const Deal& deal);

    // A line as text, one word a move ("p3-17" a pair, "m2-5" a merge, "d" a draw), and back;
    // nothing from text that is not such a line.
    static std::string LineText(const std::vector<Move>& line);
    static std::optional<std::vector<Move>> ParseLine(std::string_view text);

private:
    static constexpr int kMaxTable = 64;
    static constexpr int kMaxCards = 160;
    // One reachable position. Only table cards change while in play, so only theirs are kept.
    struct State {
        std::uint64_t onTable = 0;
        std::array<std::uint32_t, kMaxTable> tops{};
        std::array<std::int8_t, kMaxTable> number{};
        std::array<std::int8_t, kMaxTable> kind{};
        std::array<std::int8_t, kMaxTable> leaves{};
        std::uint8_t stockCount = 0;
        std::uint8_t openCount = 0;
        std::array<std::uint8_t, kMaxCards> stock{}; // element 0 is the top
        std::array<std::uint8_t, kMaxCards> open{};  // the last element is the top
        std::optional<ScoreAddModel::Scored> chain;
        int score = 0;
    };
    enum class Goal { Clear, Highest, Lowest };

    bool Load(const Deal& deal, State& start);
    bool Clear(const State& s, std::vector<Move>& line);
    void Bound(const State& s, Goal goal);
    std::vector<Move> MovesOf(const State& s, Goal goal, bool& dead) const;
    std::optional<Move> SafePair(const State& s, const std::vector<Move>& moves) const;
    bool Hopeless(const State& s) const;
    int LowestGain(const State& s) const;
    int HighestGain(const State& s) const;
    std::uint64_t KeyOf(const State& s, bool withChain) const;
    static bool OverBudget(std::size_t stored, std::size_t budget) { return budget > 0 && stored >= budget; }

    CardModel ModelOf(const State& s, int card) const;
    bool Uncovered(const State& s, int slot) const { return (cover[slot] & s.onTable) == 0; }
    std::vector<int> PlayableCards(const State& s) const;
    int OpenTop(const State& s) const { return s.openCount == 0 ? -1 : s.open[s.openCount - 1]; }
    bool OnTable(const State& s, int card) const { return card < tableCount && (s.onTable >> card & 1); }

    State After(const State& s, const Move& m) const;
    State AfterPair(const State& s, int a, int b) const;
    State AfterMerge(const State& s, int a, int b) const;
    State AfterDraw(const State& s) const;
    void Leave(State& s, int card) const;
    void ShrinkLeaves(State& s) const;
    void UnlockLetter(State& s, CardTop letter) const;
    void FreeVines(State& s) const;
    void MergeTriangles(State& s) const;
    void UseUpObstacles(State& s, int card) const;
    bool Has(const State& s, int slot, CardTop t) const { return s.tops[slot] >> static_cast<int>(t) & 1; }
    void Drop(State& s, int slot, CardTop t) const { s.tops[slot] &= ~(1u << static_cast<int>(t)); }

    int tableCount = 0;
    std::vector<CardModel> cards;
    // Bit j of cover[i]: table slot j lies above slot i and overlaps it.
    std::vector<std::uint64_t> cover;
    bool anyJoker = false;
    std::unordered_set<std::uint64_t> seen;
    std::unordered_map<std::uint64_t, int> reached;
    int bestFound = 0;
    int worstFound = 0;
    bool found = false;
    // The lowest score any position left unexplored at the budget could still clear with.
    int frontierFloor = 0;
    bool cut = false;
    std::vector<Move> path;
    std::vector<Move> bestLine;
};
