/*
 * Checks how pairs of suits turn into a match class, points and a chain position, without any
 * board or display. Sequences of pairs are pushed into one model, and its state is compared after
 * each push, since a pair's worth depends on the ones before it. Popping returns the latest pair's
 * values and must restore the chain as it stood earlier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/cardgame/board/ScoreAddModel.h"

namespace {

constexpr CardKind S = CardKind::spade, H = CardKind::heart, C = CardKind::club, D = CardKind::diamond,
                   J = CardKind::joker, X = CardKind::invalid;

struct Pair {
    CardKind a, b;
    MatchType type;
    // Points of this pair alone, not a running total.
    int points;
    int comboIndex;
};

void Play(const std::vector<Pair>& pairs) {
    // A new model for each sequence, so no chain reaches from one Play call into the next.
    ScoreAddModel model;
    model.Reset();
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i);
        model.PushMatch(pairs[i].a, pairs[i].b);
        EXPECT_EQ(model.matchType, pairs[i].type);
        EXPECT_EQ(model.matchScore, pairs[i].points);
        EXPECT_EQ(model.comboIndex, pairs[i].comboIndex);
    }
}

TEST(ScoreAddModel, ChainsGrowByTenAndSameSuitAddsTwenty) {
    // Within a colour a pair earns the previous pair's points plus 10, and 20 more for equal
    // suits: 10, then 10 + 10 + 20 = 40, then 50. The last row is back at 0 + 10 + 20 = 30,
    // because red pairs came between.
    Play({
        {S, H, MatchType::Normal, 5, 0},
        {S, C, MatchType::Black, 10, 1},
        {C, C, MatchType::PerfectClub, 40, 2},
        {J, S, MatchType::BlackAgain, 50, 3},
        {H, D, MatchType::Red, 10, 1},      // the other colour starts its own chain
        {D, J, MatchType::RedAgain, 20, 2}, // a joker takes its partner's colour
        {S, S, MatchType::PerfectSpade, 30, 1},
    });
    Play({{H, H, MatchType::PerfectHeart, 30, 1}});
}

TEST(ScoreAddModel, PairsWithoutSuitScoreNothingAndEndTheChain) {
    // A pair without a suit leaves the chain position at 1 but still ends the chain: the black
    // pair after it earns 10, not 20.
    Play({
        {S, C, MatchType::Black, 10, 1},
        {J, J, MatchType::FillKind, 0, 1},
        {C, S, MatchType::Black, 10, 1}, // the chain was broken: it starts again
        {X, X, ScoreAddModel::kKindless, 0, 1},
        {S, D, MatchType::Normal, 5, 0},
    });
}

TEST(ScoreAddModel, PopHandsBackTheLastPairAndTheChainGoesOnFromTheOneBefore) {
    ScoreAddModel model;
    model.PushMatch(S, C);
    model.PushMatch(C, S);
    MatchType type{};
    int points = 0;
    ASSERT_TRUE(model.PopMatch(type, points));
    EXPECT_EQ(type, MatchType::BlackAgain);
    EXPECT_EQ(points, 20);
    model.PushMatch(S, S);
    // Built on the first pair's 10, as the popped 20 no longer counts; otherwise the result would
    // be 50.
    EXPECT_EQ(model.matchScore, 10 + 10 + 20);
    model.PopMatch(type, points);
    model.PopMatch(type, points);
    // Two pairs were left and both are popped, so the third call reports an empty history.
    EXPECT_FALSE(model.PopMatch(type, points));
}

TEST(ScoreAddModel, ClassesAndColours) {
    // A joker takes its partner's colour. These calls know no earlier pair, so the plain class is
    // expected and not the "again" one.
    EXPECT_EQ(ScoreAddModel::GetMatchType(J, D), MatchType::Red);
    EXPECT_EQ(ScoreAddModel::GetMatchType(J, C), MatchType::Black);
    EXPECT_EQ(ScoreAddModel::GetMatchType(D, H), MatchType::Red);
    EXPECT_EQ(ScoreAddModel::ColorOf(MatchType::PerfectDiamond), MatchColor::RedRed);
    EXPECT_EQ(ScoreAddModel::ColorOf(MatchType::BlackAgain), MatchColor::BlackBlack);
    EXPECT_EQ(ScoreAddModel::ColorOf(MatchType::Normal), MatchColor::RedBlack);
}

} // namespace
