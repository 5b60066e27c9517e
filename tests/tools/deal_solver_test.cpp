#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/cardgame/LevelAssetsFixture.h"
#include "tools/solver/DealSolver.h"

namespace {

// A card of a hand-made deal: suit letter (s h c d, j for the joker, - for none), number,
// place, and an obstacle flag.
struct Card {
    char suit;
    int number;
    float x = 0;
    float y = 0;
    std::initializer_list<CardTop> tops = {};
    int leaves = 0;
};

CardModel Model(const Card& c) {
    CardModel m;
    const std::string suits = "shcd";
    if (c.suit == 'j') {
        m.cardType = CardType::joker;
        m.cardKind = CardKind::joker;
    } else if (c.suit != '-') {
        m.cardKind = static_cast<CardKind>(suits.find(c.suit));
    }
    m.number = c.number;
    m.pos = {c.x, c.y};
    m.scale = 1;
    m.leavesLayer = c.leaves;
    for (CardTop t : c.tops) m.Set(t, true);
    return m;
}

DealSolver::Deal MakeDeal(std::initializer_list<Card> table, std::initializer_list<Card> stock) {
    DealSolver::Deal d;
    for (const Card& c : table) d.table.push_back(Model(c));
    for (const Card& c : stock) d.stock.push_back(Model(c));
    return d;
}

// Cards 300 units apart never overlap; cards on one spot cover each other.
constexpr float kApart = 300;

struct Case {
    const char* name;
    DealSolver::Deal deal;
    bool winnable;
    int best;
    int worst;
};

class DealSolverTest : public qvtest::LevelAssetsFixture {};

TEST_F(DealSolverTest, DecidesHandMadeDeals) {
    const Case cases[] = {
        // Pair at once and keep the 7 for the finish (5 + 10), or draw it first (5).
        {"mixed pair, one stock card", MakeDeal({{'s', 5}, {'h', 5, kApart}}, {{'c', 7}}), true, 15, 5},
        // Two same-suit pairs in a row chain: 30, then 10 more on the chain plus the bonus.
        {"perfect chain", MakeDeal({{'s', 2}, {'s', 2, kApart}, {'s', 3, 2 * kApart}, {'s', 3, 3 * kApart}}, {}),
         true, 90, 90},
        // The 5 of hearts lies on the 5 of spades: they cannot pair with each other, the stock's 5
        // takes the upper one and the lower is stranded.
        {"covered partner", MakeDeal({{'s', 5}, {'h', 5}}, {{'d', 5}}), false, 0, 0},
        // A bandaged card only loses its bandage in a pair and stays.
        {"bandage stays", MakeDeal({{'s', 5, 0, 0, {CardTop::Bandage}}, {'h', 5, kApart}}, {}), false, 0, 0},
        {"bandage then a second pair",
         MakeDeal({{'s', 5, 0, 0, {CardTop::Bandage}}, {'h', 5, kApart}, {'c', 5, 2 * kApart}}, {}), true, 15, 15},
        // A joker sends its partner onto the stock, which counts at the finish.
        {"joker partner to the stock", MakeDeal({{'s', 3}}, {{'j', 1}}), true, 20, 20},
        // A letter stays locked until its key is paired.
        {"letter unlocked by its key",
         MakeDeal({{'s', 4, 0, 0, {CardTop::Letter}}, {'h', 4, kApart}, {'s', 9, 2 * kApart, 0, {CardTop::RemoveLetter}},
                   {'h', 9, 3 * kApart}},
                  {}),
         true, 10, 10},
        {"letter without a key", MakeDeal({{'s', 4, 0, 0, {CardTop::Letter}}, {'h', 4, kApart}}, {}), false, 0, 0},
        // Vines fall once no moss of their colour is left.
        {"vine freed by its moss",
         MakeDeal({{'s', 4, 0, 0, {CardTop::VineGreen}}, {'h', 4, kApart}, {'s', 9, 2 * kApart, 0, {CardTop::MossGreen}},
                   {'h', 9, 3 * kApart}},
                  {}),
         true, 10, 10},
        // The moss lies under its own vine: neither can ever be played.
        {"moss under its own vine",
         MakeDeal({{'s', 9, 0, 0, {CardTop::MossRed}}, {'s', 4, 0, 0, {CardTop::VineRed}}, {'h', 4, kApart},
                   {'h', 9, 2 * kApart}},
                  {}),
         false, 0, 0},
        // Two uncovered halves merge at the deal; a covered lower half waits under its cover.
        {"triangle halves merge",
         MakeDeal({{'s', 6, 0, 0, {CardTop::UpperTriangle}}, {'-', -1, kApart, 0, {CardTop::LowerTriangle}},
                   {'h', 6, 2 * kApart}},
                  {}),
         true, 5, 5},
        {"triangle half under its cover",
         MakeDeal({{'-', -1, 0, 0, {CardTop::LowerTriangle}}, {'s', 6, kApart, 0, {CardTop::UpperTriangle}},
                   {'h', 7}, {'h', 6, 2 * kApart}},
                  {}),
         false, 0, 0},
        // A suit-fill card becomes the card of its suit merged into it: no points for the merge,
        // and pairing the heart away instead strands the empty card.
        {"suit-fill merge on the table",
         MakeDeal({{'-', -1, 0, 0, {CardTop::Heart}}, {'h', 8, kApart}, {'s', 8, 2 * kApart}}, {}), true, 5, 5},
        {"suit-fill merge from the open pile", MakeDeal({{'-', -1, 0, 0, {CardTop::Heart}}, {'s', 8, kApart}}, {{'h', 8}}),
         true, 5, 5},
        {"suit-fill card of another suit", MakeDeal({{'-', -1, 0, 0, {CardTop::Club}}, {'s', 8, kApart}}, {{'h', 8}}),
         false, 0, 0},
        // Leaves fall one layer per pair and grow back with a draw.
        {"leaves need a pair first",
         MakeDeal({{'s', 2, 0, 0, {CardTop::Leaves}, 1}, {'h', 2, kApart}, {'c', 9, 2 * kApart}, {'h', 9, 3 * kApart}},
                  {}),
         true, 10, 10},
    };
    for (const Case& c : cases) {
        DealSolver solver;
        const DealSolver::Verdict v = solver.Solve(c.deal);
        EXPECT_EQ(v.winnable, c.winnable) << c.name;
        if (!c.winnable || !v.winnable) continue;
        EXPECT_EQ(v.best, c.best) << c.name;
        EXPECT_EQ(v.worst, c.worst) << c.name;
    }
}

TEST_F(DealSolverTest, ATurnoverLetsTheOpenPileBeDrawnAgain) {
    // The 6 of hearts covers the 5 of spades. Drawn first, the 5 of clubs is buried under the 7
    // of diamonds; only the turnover brings it back.
    DealSolver::Deal deal = MakeDeal({{'s', 5}, {'h', 6}}, {{'c', 5}, {'d', 7}, {'d', 6}});
    DealSolver solver;
    EXPECT_FALSE(solver.Solve(deal).winnable);
    CardModel turnover;
    turnover.cardType = CardType::turnover;
    deal.stock.push_back(turnover);
    const DealSolver::Verdict v = solver.Solve(deal);
    EXPECT_TRUE(v.winnable);
    EXPECT_EQ(v.best, 30) << "a red pair, a black pair and the 7 left in the stock";
    EXPECT_EQ(v.worst, 30);
}

} // namespace
