/*
 * Checks two undoable counters that advance once per matched pair: the run of one colour shown on
 * the combo banner, and the coin bar that pays on every fifth pair. Each step returns what the
 * display has to change, so the tests compare returned values and need no views. Taking a step
 * back must restore the earlier count as well as describe how to show it again. The banner state
 * is reset before its first use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/cardgame/board/CoinBonusState.h"
#include "game/cardgame/board/ComboState.h"

namespace {

using Variant = ComboBannerChange::Variant;
constexpr MatchColor R = MatchColor::RedRed, B = MatchColor::BlackBlack, M = MatchColor::RedBlack;

// An empty optional means the step reports no value for that field, which differs from reporting
// 0. The comparison covers the whole struct, so an unexpected extra value fails too.
ComboBannerChange Change(Variant v, std::optional<int> red, std::optional<int> black, std::optional<int> status,
                         bool shake, bool hideShow) {
    ComboBannerChange c;
    c.variant = v;
    c.redCount = red;
    c.blackCount = black;
    c.status = status;
    c.shake = shake;
    c.hideShow = hideShow;
    return c;
}

struct Step {
    MatchColor colour;
    ComboBannerChange shows;
    int comboIndex;
};

// A run of steps from a fresh banner: what each one shows and counts.
TEST(ComboState, StepsShowTheRunOfOneColour) {
    // The table is one continuous run, so each row depends on those above it. Three reds start the
    // shake and a fourth keeps it; the first black drops the index from 4 to 1, and a mixed pair
    // sets it to 0.
    const std::vector<Step> steps = {
        {R, Change(Variant::Red, 1, {}, 0, false, false), 1},
        {R, Change(Variant::Red, 2, {}, 2, false, false), 2},
        {R, Change(Variant::Red, 3, {}, {}, true, false), 3},
        {R, Change(Variant::Red, 4, {}, {}, true, false), 4},
        // The other colour switches through the hide-and-show animation at x1.
        {B, Change(Variant::Keep, {}, 1, 1, false, true), 1},
        {B, Change(Variant::Black, {}, 2, 2, false, false), 2},
        {M, Change(Variant::Keep, {}, {}, -1, false, false), 0},
        // A mixed pair after a mixed one changes nothing shown.
        {M, ComboBannerChange{}, 0},
        {B, Change(Variant::Black, {}, 1, 0, false, false), 1},
    };
    ComboState state;
    state.Reset();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(state.Check(steps[i].colour), steps[i].shows);
        EXPECT_EQ(state.comboIndex(), steps[i].comboIndex);
        EXPECT_EQ(state.lastMatchColor(), steps[i].colour);
    }
}

TEST(ComboState, PopRestoresTheStepBefore) {
    ComboState state;
    state.Reset();
    EXPECT_EQ(state.Pop(), ComboBannerChange{}) << "nothing to take back";
    // Leaves red at 3 with black at 1 on top, so the first Pop has to bring back both the older
    // colour and its count.
    for (MatchColor c : {R, R, R, B}) state.Check(c);

    // Undoing the black pair brings red x3 back through hide-and-show.
    EXPECT_EQ(state.Pop(), Change(Variant::Red, 3, {}, 1, false, true));
    EXPECT_EQ(state.comboIndex(), 3);
    EXPECT_EQ(state.lastMatchColor(), R);
    // The next red pair carries on the restored run.
    EXPECT_EQ(state.Check(R), Change(Variant::Red, 4, {}, {}, true, false));
    state.Pop();
    state.Pop();
    state.Pop();
    // Back before the first pair: the banner goes out.
    EXPECT_EQ(state.Pop(), Change(Variant::Keep, {}, {}, -1, false, false));
    EXPECT_EQ(state.lastMatchColor(), M);
    EXPECT_FALSE(state.CanPop());
}

TEST(CoinBonusState, FillsEveryFifthPairAndRefundsItsPayoutOnUndo) {
    CoinBonusState bar;
    // The fill depends on the position within a group of five. The fifth Add reaches the maximum
    // and returns true; the sixth starts again at 0.122.
    const float fills[] = {0.122f, 0.281f, 0.422f, 0.615f, CoinBonusState::kMaxValue, 0.122f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.Add(), i == 4);
        EXPECT_FLOAT_EQ(bar.Fill(), fills[i]);
    }
    // Six pairs are already in, so four more make ten, the second payout. Taking back the tenth
    // refunds it and shows the fill of the fourth position, 0.615; taking back the ninth refunds
    // nothing and shows 0.422.
    for (int i = 0; i < 4; ++i) bar.Add();
    EXPECT_EQ(bar.combo(), 10);
    EXPECT_EQ(bar.Subtract(), CoinBonusState::kPayoutPoints) << "the tenth pair had paid";
    EXPECT_FLOAT_EQ(bar.Fill(), 0.615f);
    EXPECT_EQ(bar.Subtract(), 0);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.422f);

    // Clearing also restarts the distance to the next payout, so five new pairs are needed
    // whatever the bar held before.
    bar.Clear();
    EXPECT_FLOAT_EQ(bar.Fill(), 0);
    EXPECT_EQ(bar.Subtract(), 0) << "nothing to take back at 0";
    EXPECT_EQ(bar.combo(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(bar.Add()) << "a draw restarted the count of five";
    EXPECT_TRUE(bar.Add());
}

} // namespace
