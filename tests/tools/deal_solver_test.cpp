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
        // Uncovered halves merge after the next pair, not at the deal; a covered lower half
        // waits under its cover.
        {"triangle halves merge after a pair",
         MakeDeal({{'s', 6, 0, 0, {CardTop::UpperTriangle}}, {'-', -1, kApart, 0, {CardTop::LowerTriangle}},
                   {'h', 6, 2 * kApart}, {'s', 9, 3 * kApart}, {'h', 9, 4 * kApart}},
                  {}),
         true, 10, 10},
        {"triangle halves with no pair to set them off",
         MakeDeal({{'s', 6, 0, 0, {CardTop::UpperTriangle}}, {'-', -1, kApart, 0, {CardTop::LowerTriangle}},
                   {'h', 6, 2 * kApart}},
                  {}),
         false, 0, 0},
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
        EXPECT_TRUE(v.decided) << c.name;
        if (!c.winnable || !v.winnable) continue;
        EXPECT_TRUE(v.exact) << c.name;
        EXPECT_EQ(v.best, c.best) << c.name;
        EXPECT_EQ(v.worst, c.worst) << c.name;
        EXPECT_EQ(solver.Replay(c.deal, v.line), v.best) << c.name << ": the line found scores the best";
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

TEST_F(DealSolverTest, AScoreSearchCutShortKeepsWhatItProved) {
    // Twelve free cards of three numbers in four suits: many orders, many chains.
    DealSolver::Deal deal;
    for (int i = 0; i < 12; ++i) {
        CardModel m;
        m.cardKind = static_cast<CardKind>(i % 4);
        m.number = 1 + i / 4;
        m.pos = {static_cast<float>(i % 4) * kApart, static_cast<float>(i / 4) * kApart};
        m.scale = 1;
        deal.table.push_back(m);
    }
    deal.stock = MakeDeal({}, {{'h', 2}, {'s', 9}, {'c', 3}}).stock;
    DealSolver full;
    const DealSolver::Verdict exact = full.Solve(deal);
    ASSERT_TRUE(exact.winnable);
    ASSERT_TRUE(exact.exact);
    ASSERT_LT(exact.worst, exact.best);

    DealSolver cut;
    cut.scoreBudget = 40;
    const DealSolver::Verdict v = cut.Solve(deal);
    ASSERT_TRUE(v.winnable);
    EXPECT_FALSE(v.exact);
    EXPECT_LE(v.best, exact.best);
    EXPECT_EQ(cut.Replay(deal, v.line), v.best) << "the best is the score of a line that clears the table";
    EXPECT_LE(v.worst, exact.worst) << "the worst is a bound no winning line goes below";
}

TEST_F(DealSolverTest, AClearingSearchCutShortDecidesNothing) {
    // Each 7 lies under an 8 and each 8 under a 7's pile-mate: nothing pairs, and the draws
    // bring nothing to pair with.
    DealSolver::Deal deal = MakeDeal({{'s', 7}, {'h', 8}, {'c', 8, kApart}, {'d', 7, kApart}},
                                     {{'s', 1}, {'h', 1}, {'s', 2}, {'h', 2}});
    DealSolver solver;
    solver.stateBudget = 2;
    const DealSolver::Verdict v = solver.Solve(deal);
    EXPECT_FALSE(v.winnable);
    EXPECT_FALSE(v.decided);
    solver.stateBudget = 0;
    EXPECT_TRUE(solver.Solve(deal).decided);
}

TEST_F(DealSolverTest, ALineWithAnIllegalMoveIsNoWin) {
    const DealSolver::Deal deal = MakeDeal({{'s', 5}, {'h', 6}, {'c', 5, kApart}}, {{'d', 6}});
    DealSolver solver;
    using M = DealSolver::Move;
    // The 5 of spades lies under the 6 of hearts until the 6 is gone.
    EXPECT_EQ(solver.Replay(deal, {{M::Kind::Pair, 0, 2}}), std::nullopt);
    EXPECT_EQ(solver.Replay(deal, {{M::Kind::Draw}, {M::Kind::Pair, 1, 3}, {M::Kind::Pair, 0, 2}}), 20)
        << "a red pair, then a black one starting its own chain";
    EXPECT_EQ(solver.Replay(deal, {{M::Kind::Draw}, {M::Kind::Pair, 1, 3}}), std::nullopt) << "the table is not clear";
}

} // namespace
