/*
 * Checks when the board suggests a move and which one: after idle time, right after an action on
 * the first level, in guided steps, and as a shake when a draw passes over a pair. The tests deal
 * known cards, act by taps and step time to just before and just after each delay. The cards on
 * show are read from the board's tipsCards list. Table(i) counts along the current list, so the
 * same index can mean another card once a pair has left.
 */
#include <gtest/gtest.h>

#include "game/cardgame/board/BoardHints.h"
#include "game/cardgame/board/BoardUndo.h"
#include "RulesFixture.h"

namespace {

class BoardHintsTest : public qvtest::RulesFixture {
protected:
    // A spade 5 and a heart 5 (a mixed pair), a club 9 and a club 9 (a perfect pair), a diamond 2.
    SolitaireMatch* DealPairs(int level, const std::string& extra = "") {
        // Five cards go to the table and six kings to the stock, eleven in all. No king lies on
        // the table, so a drawn one offers no new pair.
        return Deal(level, {At(0, 0), At(1, 0), At(2, 0), At(3, 0), At(4, 0)},
                    {S(5), H(5), C(9), C(9), D(2), S(13), S(13), S(13), S(13), S(13), S(13)}, extra);
    }
    bool Guided(int i) { return Table(i).IsGuide(); }
    // The hand hangs under the card's guide image, and null means that no hand points at this
    // card.
    engine::GameObject* Hand(CardController& card) {
        return card.imageGuide->gameObject()->FindChild(BoardHints::kHandTemplate);
    }
};

TEST_F(BoardHintsTest, TheIdleHintComesAfterTheLevelsLimitAndShowsTheBestPair) {
    struct Case {
        int level;
        float limit;
    };
    for (const Case& c : {Case{2, 4.0f}, Case{3, 8.0f}}) {
        // Each case starts from fresh state, so the first level's clock and hint do not reach the
        // second.
        FreshProcess();
        SCOPED_TRACE(c.level);
        SolitaireMatch* board = DealPairs(c.level);
        Tap(Table(4)); // an action: the idle clock starts again
        // Stops 0.1 s short of the limit. The next 0.2 s step crosses it, so on level 2 the hint
        // is absent at about 3.9 s and present at about 4.1 s.
        RunFor(c.limit - 0.1f);
        EXPECT_FALSE(Guided(2));
        RunFor(0.2f);
        EXPECT_TRUE(Guided(2) && Guided(3)) << "the perfect pair, though found after the mixed one";
        EXPECT_FALSE(Guided(0));
        ASSERT_EQ(board->tipsCards.size(), 2u);
        EXPECT_EQ(board->tipsCards[0].Get(), &Table(2));
        // The fives are paired rather than the hinted nines, which shows that the hint goes away
        // on an action it did not suggest.
        Tap(Table(0));
        Tap(Table(1));
        RunFor(1.0f);
        EXPECT_TRUE(board->tipsCards.empty()) << "an action hides the hint; past level 1 none follows at once";
    }
}

TEST_F(BoardHintsTest, AnUndoHidesTheHint) {
    SolitaireMatch* board = DealPairs(3);
    // This pair leaves a record to undo, and the 8.5 s wait then passes level 3's limit of 8 s so
    // that a hint is up.
    Tap(Table(0));
    Tap(Table(1));
    RunFor(8.5f);
    ASSERT_EQ(board->tipsCards.size(), 2u);
    CardController* hinted = board->tipsCards[0].Get();
    ASSERT_TRUE(BoardUndo::Instance()->Undo());
    EXPECT_TRUE(board->tipsCards.empty());
    EXPECT_FALSE(hinted->IsGuide());
}

TEST_F(BoardHintsTest, OnTheFirstLevelTheBestMoveShowsRightAfterEachAction) {
    SolitaireMatch* board = DealPairs(1);
    // Taking the nines away leaves the fives at places 0 and 1, now the best move. It shows
    // between 0.4 s and 0.6 s after the taps.
    Tap(Table(2));
    Tap(Table(3));
    RunFor(0.4f);
    EXPECT_TRUE(board->tipsCards.empty());
    RunFor(0.2f);
    ASSERT_EQ(board->tipsCards.size(), 2u);
    EXPECT_TRUE(Guided(0) && Guided(1));
}

TEST_F(BoardHintsTest, GuidedStepsDimTheBoardAndPointAHandAtTheMoveUntilTheyAreDone) {
    // Two guided steps are asked for. Deal ends with a 2.5 s run, so the first one is already on
    // show when it returns.
    SolitaireMatch* board = DealPairs(5, "<GuideStep>2</GuideStep>");
    ASSERT_EQ(board->tipsCards.size(), 2u) << "the first step shows 2 s after the deal";
    CardController* first = board->tipsCards[0].Get();
    EXPECT_EQ(first, &Table(2));
    EXPECT_TRUE(board->guideMask->gameObject()->activeSelf());
    EXPECT_NEAR(board->guideMask->color().a, 0.5f, 0.01f);
    EXPECT_EQ(first->canvas->sortingLayerName(), "Guide");
    ASSERT_NE(Hand(*first), nullptr);
    RunFor(10);
    EXPECT_EQ(board->tipsCards.size(), 2u) << "no idle hint while steps remain";

    // Any action counts as the step.
    Tap(Table(0));
    Tap(Table(1));
    EXPECT_EQ(first->canvas->sortingLayerName(), CardController::kSortingLayer);
    RunFor(0.3f);
    EXPECT_EQ(Hand(*first), nullptr);
    // Together with the 0.3 s above this makes 0.9 s, just past the 0.8 s delay.
    RunFor(0.6f);
    ASSERT_EQ(board->tipsCards.size(), 2u) << "the next step 0.8 s later";
    EXPECT_EQ(board->tipsCards[0].Get(), first);

    // With the fives gone the nines have moved up from places 2 and 3, so these taps now make the
    // hinted pair and use up the second step.
    Tap(Table(0));
    Tap(Table(1));
    RunFor(1.5f);
    EXPECT_TRUE(board->tipsCards.empty());
    EXPECT_FALSE(board->guideMask->gameObject()->activeSelf());
    EXPECT_LE(LevelDataManager::Instance().guidSteps, 0);
}

TEST_F(BoardHintsTest, WithoutAPairTheStocksTopIsShownAndADrawPastAPairShakesIt) {
    SolitaireMatch* board = Deal(3, {At(0, 0), At(1, 0)}, {S(5), H(6), C(9), C(9), S(13), S(13), S(13), S(13),
                                                          S(13), S(13), S(13)});
    RunFor(0.1f);
    RunFor(8.2f);
    ASSERT_EQ(board->tipsCards.size(), 1u);
    EXPECT_EQ(board->tipsCards[0].Get(), board->leftCards[0].Get());

    // A spade 5 and a heart 5 on offer when the player draws instead.
    FreshProcess();
    // The heart 5 matches the spade 5 this time, and the diamond 2 is the card that has to keep
    // still.
    board = Deal(3, {At(0, 0), At(1, 0), At(2, 0)}, {S(5), H(5), D(2), S(13), S(13), S(13), S(13), S(13), S(13),
                                                    S(13), S(13)});
    // The model's y is the resting place. The pair stands 8 units above it at 0.1 s and is back on
    // it by 0.7 s.
    const float y = Table(0).Model()->pos.y;
    TapStock();
    RunFor(0.1f);
    EXPECT_NEAR(Table(0).transform().localPosition().y, y + 8, 0.5f) << "the pair on offer shakes";
    EXPECT_NEAR(Table(1).transform().localPosition().y, y + 8, 0.5f);
    EXPECT_NEAR(Table(2).transform().localPosition().y, y, 0.01f);
    RunFor(0.6f);
    EXPECT_NEAR(Table(0).transform().localPosition().y, y, 0.01f);
    EXPECT_EQ(board->reserveCards[0].size(), 1u) << "the draw still happens";
    EXPECT_FALSE(Guided(0)) << "the shaken cards are not highlighted";
}

TEST_F(BoardHintsTest, ADrawWarnsOfAPairWithALeavesCardBeforeItsLeafGrowsBack) {
    // A spade 5 under one leaf beside a heart 5; the pair of club 9s takes the leaf off.
    Deal(3, {At(0, 0, 18), At(1, 0), At(2, 0), At(3, 0)},
         {S(5), H(5), C(9), C(9), S(13), S(13), S(13), S(13), S(13), S(13), S(13)}, "<LeavesLayer>1</LeavesLayer>");
    Tap(Table(2));
    Tap(Table(3));
    RunFor(1.0f);
    // The bare spade 5 is the starting point of the test: once its leaf is back the pair with the
    // heart 5 is no longer on offer, so the check for pairs has to come ahead of the regrowth.
    ASSERT_EQ(Table(0).LeftLeaves(), 0);
    const float y = Table(0).Model()->pos.y;
    TapStock();
    RunFor(0.1f);
    EXPECT_NEAR(Table(0).transform().localPosition().y, y + 8, 0.5f) << "the pair on offer shakes";
    EXPECT_NEAR(Table(1).transform().localPosition().y, y + 8, 0.5f);
    EXPECT_EQ(Table(0).LeftLeaves(), 1) << "the leaf still grows back with the draw";
}

} // namespace
