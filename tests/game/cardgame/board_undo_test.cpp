/*
 * Checks that an undo puts cards, score and flags back where they were. Three of the four tests do
 * not play the move: they push a SolitaireMatchUndo record by hand, after changing the board to
 * fit where that is needed, and then call Undo. The draw test taps the stock instead and relies on
 * the record the tap pushes. A hand-made record has to agree with the board beside it, since the
 * undo works from both.
 */
#include <gtest/gtest.h>

#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "BoardFixture.h"

namespace {

using engine::Ref;

// Three cards side by side that cover nothing, and a stock.
class BoardUndoTest : public qvtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        PutLevel(1, LevelXml({{1, 120, 900}, {1, 360, 900}, {1, 600, 900}}, "sh", {1, 2, 3, 4, 5, 6, 7}));
        board = Open(1);
        // A fatal failure in SetUp keeps the test body from running, so the tests use board, undo
        // and keeper without checking them again.
        ASSERT_NE(board, nullptr);
        UntilResponding();
        undo = BoardUndo::Instance();
        keeper = view->GetComponentInChildren<SolitareMatchScore>();
        ASSERT_TRUE(undo && keeper);
    }
    CardController* Table(int i) const { return board->tableCards[i].Get(); }

    // What a pair does to a card that goes to the matched pile.
    void ToMatched(CardController* card) {
        // The card has to change lists as well as parents: the undo test looks at tableCards and
        // matchedCards, not just at where the object hangs.
        SolitaireMatch::Erase(board->tableCards, card);
        board->matchedCards.emplace_back(card);
        card->gameObject()->SetParent(board->rootMatched.Get(), true);
        card->transform().SetLocalPosition(board->transformMatchEndPos->transform().localPosition());
        // Differs from the 0 expected after the undo, so an order that was never reset would show.
        card->SetSortingOrder(100);
    }
    void PushPair(CardController* a, CardController* b, int fateA, int fateB) {
        SolitaireMatchUndo record(UserAction::MatchTwoCards);
        // The position in listCards ties a card to its fate: param belongs to the first card,
        // paramSecond to the second.
        record.listCards = {Ref<CardController>(a), Ref<CardController>(b)};
        record.param = fateA;
        record.paramSecond = fateB;
        SolitaireMatchUndo::Push(record);
    }

    SolitaireMatch* board = nullptr;
    BoardUndo* undo = nullptr;
    SolitareMatchScore* keeper = nullptr;
};

TEST_F(BoardUndoTest, AMatchedPairComesBackToItsPlacesInTheCoverOrder) {
    CardController* a = Table(0);
    CardController* b = Table(2);
    // A copy, taken before ToMatched moves the card, to compare with where it lands.
    const auto placeA = a->Model()->pos;
    // Gives the undo something to take back: the score is 10 before it and 0 as soon as Undo
    // returns, while the cards are still flying.
    keeper->AddScore(CardKind::spade, CardKind::club, {0, 0, 0});
    RunFor(2);
    ASSERT_EQ(keeper->Score(), 10);
    // Only the middle card is left on the table after these two calls. To get the deal order back,
    // the undo must put a in front of it at index 0 and b behind it at index 2; appending both
    // would leave a at index 1.
    ToMatched(b);
    ToMatched(a);
    PushPair(a, b, SolitaireMatchUndo::kFateMatched, SolitaireMatchUndo::kFateMatched);

    ASSERT_TRUE(undo->Undo());
    EXPECT_FALSE(board->CanGameResponse()) << "no tap while the cards fly back";
    EXPECT_FALSE(undo->Undo()) << "nor another undo";
    EXPECT_EQ(keeper->Score(), 0);
    RunFor(0.7f);
    ASSERT_EQ(board->tableCards.size(), 3u);
    EXPECT_EQ(board->tableCards[0].Get(), a) << "back in deal order";
    EXPECT_EQ(board->tableCards[2].Get(), b);
    EXPECT_TRUE(board->matchedCards.empty());
    EXPECT_EQ(a->SortingOrder(), 0);
    EXPECT_NEAR(a->transform().localPosition().x, placeA.x, 0.01f);
    EXPECT_NEAR(a->transform().localPosition().y, placeA.y, 0.01f);
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_TRUE(SolitaireMatchUndo::CanDoUndo());
}

TEST_F(BoardUndoTest, ABandageOnlyPairAndTheLetterItOpenedGoBackInOneUndo) {
    CardController* a = Table(0);
    CardController* b = Table(1);
    CardController* locked = Table(2);
    // The test itself puts no bandage or letter on the cards. The flags checked below are to come
    // from the undo reading these records.
    PushPair(a, b, SolitaireMatchUndo::kFateBandageOff, SolitaireMatchUndo::kFateBandageOff);
    SolitaireMatchUndo letter(UserAction::LetterOpen);
    letter.listCards = {Ref<CardController>(locked)};
    // Pushed last, so the letter lies on top of the stack and the single Undo has to carry on to
    // the pair beneath it.
    SolitaireMatchUndo::Push(letter);

    ASSERT_TRUE(undo->Undo());
    EXPECT_TRUE(a->Model()->Has(CardTop::Bandage));
    EXPECT_TRUE(b->Model()->Has(CardTop::Bandage));
    EXPECT_TRUE(locked->Model()->Has(CardTop::Letter));
    EXPECT_TRUE(SolitaireMatchUndo::IsEmpty()) << "the letter took its pair with it";
    EXPECT_TRUE(board->CanGameResponse()) << "nothing flew: taps and undo come back at once";
    EXPECT_TRUE(SolitaireMatchUndo::CanDoUndo());
}

TEST_F(BoardUndoTest, ADrawGoesBackOnTopOfTheStockFaceDown) {
    const size_t stock = board->leftCards.size();
    ASSERT_GT(stock, 1u);
    CardController* drawn = board->leftCards[0].Get();
    board->OnButtonLeftToRerversTaped();
    RunFor(0.5f);
    ASSERT_EQ(board->reserveCards[0].size(), 1u);
    // The tap pushes exactly one record, which is why the second Undo at the end finds nothing and
    // returns false.
    ASSERT_EQ(SolitaireMatchUndo::Count(), 1u);

    ASSERT_TRUE(undo->Undo());
    RunFor(0.5f);
    EXPECT_TRUE(board->reserveCards[0].empty());
    ASSERT_EQ(board->leftCards.size(), stock);
    EXPECT_EQ(board->leftCards[0].Get(), drawn);
    EXPECT_EQ(drawn->Model()->location, CardLocation::Left);
    EXPECT_FALSE(drawn->Model()->isFaceUp);
    EXPECT_FALSE(undo->Undo()) << "the stack is empty";
}

TEST_F(BoardUndoTest, ASuitFillMergeGivesTheEmptyCardItsSuitBack) {
    CardController* mover = Table(0);
    CardController* target = Table(1);
    // Puts the target in its filled state, with the mover's number and suit. The undo must clear
    // these to -1 and invalid again.
    target->Model()->number = mover->Model()->number;
    target->Model()->cardKind = mover->Model()->cardKind;
    SolitaireMatch::Erase(board->tableCards, mover);
    // Switched off but not destroyed: the record still refers to the mover, and the undo has to
    // bring that same object back.
    mover->gameObject()->SetActive(false);
    SolitaireMatchUndo merge(UserAction::KindCardMerge);
    merge.listCards = {Ref<CardController>(mover), Ref<CardController>(target)};
    // Carries the suit the empty card showed, as a CardTop value; the undo is expected to set it
    // on the target again.
    merge.param = static_cast<int>(CardTop::Heart);
    SolitaireMatchUndo::Push(merge);

    ASSERT_TRUE(undo->Undo());
    RunFor(0.3f);
    EXPECT_TRUE(target->Model()->Has(CardTop::Heart));
    EXPECT_EQ(target->Model()->number, -1);
    EXPECT_EQ(target->Model()->cardKind, CardKind::invalid);
    EXPECT_TRUE(mover->gameObject()->activeSelf());
    EXPECT_EQ(board->tableCards[0].Get(), mover);
}

} // namespace
