/*
 * Plays obstacle cards on a really dealt board: letters and keys, moss and vines, triangle halves,
 * suit-fill cards and leaves. Each test deals a fixture level, taps pairs or the stock, and lets
 * game time run so that animations and follow-up effects finish. The outcome is read from the
 * cards' top flags, from whether they can be selected, and from the undo records left behind.
 * Cards leave the table as pairs are made, so positions shift and a card needed later is held by
 * pointer.
 */
#include <gtest/gtest.h>

#include "game/cardgame/board/BoardObstacles.h"
#include "RulesFixture.h"

namespace {

class ObstacleRulesTest : public qvtest::RulesFixture {
protected:
    // Deals a fixture level from tests/game/cardgame/levels (its deck text fixes every card).
    SolitaireMatch* DealSource(const std::string& name) {
        // The named level is stored as level 1, so both its layout and its deck have to be in
        // place before that level is opened.
        PutLevelSource(1, name + ".xml");
        PutDeckSource(1, name + "_deck.txt");
        SolitaireMatch* board = Open(1);
        UntilResponding();
        RunFor(2.5f);
        return board;
    }
    // The first argument becomes the selected card and the second completes the pair.
    void Pair(CardController& a, CardController& b) {
        Tap(a);
        Tap(b);
    }
    bool Has(int i, CardTop top) { return Table(i).Model()->Has(top); }
};

TEST_F(ObstacleRulesTest, KeysUnlockLettersInTableOrderEachLeavingARecord) {
    SolitaireMatch* board = DealSource("letters");
    // Taken before any pair is made: once the first two cards leave, Table(2) would name a
    // different card.
    CardController *letter1 = &Table(2), *letter2 = &Table(3), *redLetter = &Table(6), *lastKey = &Table(7);
    EXPECT_FALSE(letter1->IsSelectable());
    Pair(Table(0), Table(1));
    EXPECT_FALSE(letter1->Model()->Has(CardTop::Letter)) << "the first letter in table order opens";
    EXPECT_TRUE(letter2->Model()->Has(CardTop::Letter));
    EXPECT_TRUE(letter1->IsSelectable());
    RunFor(1.0f);
    EXPECT_EQ(UndoKinds(), (std::vector<UserAction>{UserAction::MatchTwoCards, UserAction::LetterOpen}))
        << "the pair's place is held below what it set off";

    // A grey and a red key in one pair open one letter of each colour.
    Pair(*board->tableCards[2], *board->tableCards[3]); // the grey key D3 and the red key C3
    EXPECT_FALSE(letter2->Model()->Has(CardTop::Letter));
    EXPECT_FALSE(redLetter->Model()->Has(CardTop::LetterRed));
    RunFor(1.0f);
    // Two records from before, one for this pair and one for each of the two letters it opened: 2
    // + 1 + 2 = 5.
    EXPECT_EQ(UndoKinds().size(), 5u);

    // A key with nothing left to open leaves no record beyond its pair.
    Pair(*redLetter, *lastKey);
    RunFor(1.0f);
    // Only the pair itself is added to the five, where a key that opened something would have made
    // it seven.
    EXPECT_EQ(UndoKinds().size(), 6u);
    EXPECT_EQ(UndoKinds().back(), UserAction::MatchTwoCards);
}

TEST_F(ObstacleRulesTest, TheLastMossOfAColourFreesAllItsVinesInOneRecord) {
    DealSource("vines");
    CardController *vine1 = &Table(4), *vine2 = &Table(5), *redVine = &Table(7);
    EXPECT_FALSE(vine1->IsSelectable());
    // The same two positions are used twice below, but they hold other cards the second time
    // because the first pair has left the table.
    Pair(Table(0), Table(1)); // one green moss goes, one stays
    EXPECT_TRUE(vine1->Model()->Has(CardTop::VineGreen));
    Pair(Table(0), Table(1)); // the other green moss and its partner
    EXPECT_FALSE(vine1->Model()->Has(CardTop::VineGreen));
    EXPECT_FALSE(vine2->Model()->Has(CardTop::VineGreen));
    EXPECT_TRUE(redVine->Model()->Has(CardTop::VineRed)) << "red moss is still on the table";
    RunFor(1.0f);
    const auto kinds = UndoKinds();
    // Two pairs and a single vine record make three, although two vines were freed.
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[2], UserAction::VineGreenRemove);
    const SolitaireMatchUndo* record = SolitaireMatchUndo::Peek();
    // Both vines sit in the one record, in table order, so one step back can cover the two.
    ASSERT_EQ(record->listCards.size(), 2u);
    EXPECT_EQ(record->listCards[0].Get(), vine1);
    EXPECT_EQ(record->listCards[1].Get(), vine2);
    EXPECT_TRUE(vine1->IsSelectable());
}

TEST_F(ObstacleRulesTest, OneUncoveredLowerHalfMergesWithTheUpperMetFirstFromTheTop) {
    SolitaireMatch* board = DealSource("triangles");
    CardController *upperA = &Table(0), *upperB = &Table(1), *lower = &Table(2);
    Pair(Table(3), Table(4));
    // Looks in mid-move: at 0.1 s the lower half must still be listed on the table, and by 0.6 s
    // it must be gone and inactive.
    RunFor(0.1f);
    EXPECT_TRUE(SolitaireMatch::Contains(board->tableCards, lower)) << "still on its way";
    RunFor(0.5f);
    EXPECT_FALSE(upperB->Model()->Has(CardTop::UpperTriangle)) << "the scan runs from the end of the table";
    EXPECT_TRUE(upperA->Model()->Has(CardTop::UpperTriangle)) << "the second upper waits for a lower";
    EXPECT_FALSE(SolitaireMatch::Contains(board->tableCards, lower));
    EXPECT_FALSE(lower->gameObject()->activeSelf());
    EXPECT_TRUE(upperB->IsSelectable());
    EXPECT_EQ(upperB->Model()->number, 7);
    RunFor(1.0f);
    EXPECT_EQ(UndoKinds(), (std::vector<UserAction>{UserAction::MatchTwoCards, UserAction::TriangleMerge}));
    const SolitaireMatchUndo* record = SolitaireMatchUndo::Peek();
    // The order inside the record matters: the half that left comes first, the half that stayed
    // second.
    EXPECT_EQ(record->listCards[0].Get(), lower);
    EXPECT_EQ(record->listCards[1].Get(), upperB);
}

TEST_F(ObstacleRulesTest, ASuitFillCardBecomesTheCardMergedIntoIt) {
    SolitaireMatch* board = DealSource("suit_fill");
    CardController *heartFill = &Table(0), *spadeFill = &Table(1), *s2 = &Table(2);
    // The heart fill selected, then the open pile's heart 7.
    Tap(*heartFill);
    TapStock();
    RunFor(0.5f);
    EXPECT_EQ(board->currentSelectCard.Get(), heartFill) << "a draw keeps a table card selected";
    // Fetched while the pile still holds it; after the merge the pile is empty and back() would
    // have nothing to return.
    CardController* h7 = board->reserveCards[0].back().Get();
    board->OnButtonReserve1Taped();
    Frames(1);
    EXPECT_EQ(board->currentSelectCard.Get(), nullptr);
    EXPECT_EQ(SolitaireMatchUndo::Peek()->userAction, UserAction::KindCardMerge);
    // The record keeps the fill suit as a number, since the card itself loses its fill flag in the
    // merge.
    EXPECT_EQ(SolitaireMatchUndo::Peek()->param, static_cast<int>(CardTop::Heart));
    EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow()) << "not while the merge runs";
    // A second tap on the same pile while its card is moving must neither select it nor start
    // another merge.
    board->OnButtonReserve1Taped();
    Frames(1);
    EXPECT_EQ(board->currentSelectCard.Get(), nullptr) << "the merging card takes no tap";
    RunFor(0.6f);
    EXPECT_EQ(heartFill->Model()->number, 7);
    EXPECT_EQ(heartFill->Model()->cardKind, CardKind::heart);
    EXPECT_FALSE(heartFill->Model()->IsKindFillCard());
    EXPECT_TRUE(board->reserveCards[0].empty()) << "the 7 left the open pile";
    EXPECT_FALSE(h7->gameObject()->activeSelf());
    EXPECT_TRUE(SolitaireMatchUndo::CanUndoNow());

    // The plain card selected first moves onto the suit-fill card.
    Tap(*s2);
    Tap(*spadeFill);
    RunFor(0.6f);
    EXPECT_FALSE(SolitaireMatch::Contains(board->tableCards, s2));
    EXPECT_EQ(spadeFill->Model()->number, 2);
    EXPECT_EQ(spadeFill->Model()->cardKind, CardKind::spade);
    // The card that moved is listed first, here the spade 2, even though it was also the first one
    // tapped.
    EXPECT_EQ(SolitaireMatchUndo::Peek()->listCards[0].Get(), s2);
}

TEST_F(ObstacleRulesTest, LeavesFallWithPairsAndGrowBackWithDrawsUpToTheirLayers) {
    SolitaireMatch* board = DealSource("leaves");
    CardController* leaves = &Table(0);
    // The layers run 2, then 1 after a pair, back to 2 after two draws (3 would exceed the start),
    // then 0 after two more pairs.
    EXPECT_EQ(leaves->LeftLeaves(), 2);
    EXPECT_FALSE(leaves->IsSelectable());
    Pair(Table(1), Table(2));
    EXPECT_EQ(leaves->LeftLeaves(), 1);
    TapStock();
    RunFor(0.5f);
    TapStock();
    RunFor(0.5f);
    EXPECT_EQ(leaves->LeftLeaves(), 2) << "one layer back per draw, never above the start";
    Pair(Table(1), Table(2));
    Pair(Table(1), Table(2));
    EXPECT_EQ(leaves->LeftLeaves(), 0);
    EXPECT_TRUE(leaves->IsSelectable());
    // Called straight on the component, so one leaf change is reversed without undoing the pair
    // that caused it.
    board->gameObject()->GetComponent<BoardObstacles>()->TryUndoLeavesCards();
    EXPECT_EQ(leaves->LeftLeaves(), 1) << "each change can be taken back";
}

} // namespace
