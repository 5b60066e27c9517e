/*
 * Plays the stock through simulated taps and checks that the board's lists, the card models and
 * the events agree afterwards. leftCards holds the stock with its top at index 0, and a draw flies
 * that card to the back of reserveCards[0], the open pile. A top card of type turnover instead
 * puts the open pile back at the front of the stock. Taps are ignored while these moves run, so
 * the tests advance time until the board responds before they go on.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "BoardFixture.h"

namespace {

// One table card far from the stock; a stock of eight (a turnover at the top when asked).
class StockTest : public qvtest::BoardFixture {
protected:
    // Returns with the board open and responding, so a test may tap at once. Seven cards are left
    // in the stock after the deal.
    SolitaireMatch* Deal() {
        PutLevel(1, LevelXml({{1, 360, 1000}}, "shcd", {1, 2}));
        SolitaireMatch* board = Open(1);
        UntilResponding();
        return board;
    }
    // The type is written straight into the model, so the card's content has to be refreshed after
    // it. This marks whatever card is at index 0 at the time, so make any draws first.
    static void MakeTopTurnover(SolitaireMatch* board) {
        board->leftCards[0]->Model()->cardType = CardType::turnover;
        board->leftCards[0]->RefreshContent();
    }
    // Waits out the flight, because a tap during it does nothing; without the wait a loop would
    // draw fewer cards than it counts.
    void Draw(SolitaireMatch* board) {
        board->OnButtonLeftToRerversTaped();
        UntilResponding();
    }
    static engine::Vec2 CanvasOf(CardController* card) {
        return card->transform().position().xy();
    }
};

TEST_F(StockTest, ADrawMovesTheTopOntoTheOpenPileFaceUp) {
    SolitaireMatch* board = Deal();
    ASSERT_EQ(board->leftCards.size(), 7u);
    CardController* top = board->leftCards[0].Get();
    CardController* second = board->leftCards[1].Get();
    int drawn = 0, landed = 0, settled = 0;
    board->actionDrawStarted.Add(engine::noOwner, [&] { ++drawn; });
    // Adds 1 only if the landing card is the one drawn, so the count checks the event's argument
    // as well.
    board->actionDrawLanded.Add(engine::noOwner, [&](CardController* c) { landed += c == top; });
    board->actionStockSettled.Add(engine::noOwner, [&] { ++settled; });
    board->OnButtonLeftToRerversTaped();
    EXPECT_FALSE(board->CanGameResponse()) << "closed while the card flies";
    board->OnButtonLeftToRerversTaped();
    EXPECT_EQ(drawn, 1) << "a second tap in flight does nothing";
    // Halfway through, at 0.2 s, the model still belongs to the stock; by 0.4 s it must have
    // changed pile.
    RunFor(0.2f);
    EXPECT_EQ(top->Model()->location, CardLocation::Left);
    RunFor(0.2f);
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_EQ(top->Model()->location, CardLocation::Reserve1);
    EXPECT_TRUE(top->Model()->isFaceUp);
    EXPECT_EQ(top->Model()->pos, board->OpenPileSlot().xy());
    ASSERT_EQ(board->reserveCards[0].size(), 1u);
    EXPECT_EQ(board->reserveCards[0][0].Get(), top);
    EXPECT_EQ(board->leftCards.size(), 6u);
    EXPECT_EQ(board->leftCards[0].Get(), second);
    EXPECT_EQ(second->transform().localPosition(), board->StockSlot(0)) << "the rest moved up one place";
    // Indices count down from 200 at the top, so the second card has 199 and keeps it although it
    // now lies at place 0.
    EXPECT_EQ(second->Index(), 199) << "a draw does not renumber the stock";
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(LevelDataManager::Instance().CurrentMoves(), 0);
    EXPECT_NE(board->rootReserves[0]->FindChild("Dust"), nullptr) << "dust where the card landed";
    RunFor(1.0f);
    EXPECT_EQ(board->rootReserves[0]->FindChild("Dust"), nullptr) << "and gone 0.9 s later";
}

TEST_F(StockTest, TheOpenPileKeepsItsDrawOrderAndSortsByHeight) {
    SolitaireMatch* board = Deal();
    std::vector<CardController*> order;
    for (int i = 0; i < 3; ++i) {
        // Noted before the draw, since afterwards index 0 holds the next card.
        order.push_back(board->leftCards[0].Get());
        Draw(board);
    }
    ASSERT_EQ(board->reserveCards[0].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board->reserveCards[0][i].Get(), order[i]);
        // Sorting orders run 0, 1, 2 in draw order, so the last card drawn lies on top and is the
        // one a tap selects.
        EXPECT_EQ(order[i]->SortingOrder(), i);
    }
    CardController* selected = nullptr;
    board->actionSelect.Add(engine::noOwner, [&](CardController* c) { selected = c; });
    board->OnButtonReserve1Taped();
    EXPECT_EQ(selected, order[2]) << "the top is offered for selection";
}

TEST_F(StockTest, ATurnoverSendsTheOpenPileBackInItsFirstDrawOrder) {
    SolitaireMatch* board = Deal();
    std::vector<CardController*> drawn;
    // Five draws from seven cards leave two: the one that becomes the turnover and one below it.
    for (int i = 0; i < 5; ++i) {
        drawn.push_back(board->leftCards[0].Get());
        Draw(board);
    }
    MakeTopTurnover(board);
    // Held as a Ref, not a raw pointer, so that the last check can see that the card has been
    // destroyed.
    engine::Ref<CardController> turnover = board->leftCards[0];
    CardController* deeper = board->leftCards[1].Get();
    int used = 0;
    board->actionTurnoverUsed.Add(engine::noOwner, [&] { ++used; });
    board->OnButtonLeftToRerversTaped();
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(SolitaireMatch::Contains(board->leftCards, turnover.Get())) << "used up at once";
    EXPECT_FALSE(board->CanGameResponse()) << "no tap acts while the pile turns back";
    UntilResponding();
    EXPECT_TRUE(board->reserveCards[0].empty());
    ASSERT_EQ(board->leftCards.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board->leftCards[i].Get(), drawn[i]) << "the first drawn is drawn first again";
        EXPECT_EQ(drawn[i]->Model()->location, CardLocation::Left);
        // The returned cards are numbered afresh from the top: 200 for the first drawn down to 196
        // for the fifth.
        EXPECT_EQ(drawn[i]->Index(), 200 - i);
        EXPECT_EQ(drawn[i]->transform().localPosition(), board->StockSlot(i));
    }
    EXPECT_EQ(board->leftCards[5].Get(), deeper);
    EXPECT_EQ(deeper->transform().localPosition(), board->StockSlot(5));
    RunFor(0.5f);
    EXPECT_FALSE(turnover) << "the turnover card is gone";
}

TEST_F(StockTest, ATurnoverWithAnEmptyOpenPileOnlyUsesItself) {
    SolitaireMatch* board = Deal();
    MakeTopTurnover(board);
    CardController* next = board->leftCards[1].Get();
    board->OnButtonLeftToRerversTaped();
    UntilResponding();
    EXPECT_EQ(board->leftCards.size(), 6u);
    EXPECT_EQ(board->leftCards[0].Get(), next);
    // This card was 199 below the turnover. Unlike a draw, using a turnover renumbers the stock,
    // even when no cards come back.
    EXPECT_EQ(next->Index(), 200);
}

TEST_F(StockTest, AStockCardGoesBackToItsTablePlace) {
    SolitaireMatch* board = Deal();
    CardController* top = board->leftCards[0].Get();
    // The model's position is the target of the flight, so it has to be set before the call.
    top->Model()->pos = {-100, 200};
    board->LeftCardsGobackToTable(top);
    RunFor(0.4f);
    EXPECT_EQ(top->Model()->location, CardLocation::Table);
    EXPECT_TRUE(top->Model()->isFaceUp);
    EXPECT_TRUE(SolitaireMatch::Contains(board->tableCards, top));
    EXPECT_FALSE(SolitaireMatch::Contains(board->leftCards, top));
    EXPECT_EQ(top->transform().localPosition(), (engine::Vec3{-100, 200, 0}));
    EXPECT_EQ(top->SortingOrder(), 200) << "drawn above the table";
}

TEST_F(StockTest, TapsAreRoutedByThePileOfTheCardUnderThePointer) {
    SolitaireMatch* board = Deal();
    CardController* tapped = nullptr;
    int empty = 0;
    board->actionTableCardTapped.Add(engine::noOwner, [&](CardController* c) { tapped = c; });
    board->actionEmptyTapped.Add(engine::noOwner, [&](engine::Vec2) { ++empty; });
    CardController* table = board->tableCards[0].Get();
    // Press, one frame, release: the table card's tap must have been reported by the release, with
    // no further frame.
    engine::Input::FeedPointerDown(CanvasOf(table));
    Frames(1);
    engine::Input::FeedPointerUp(CanvasOf(table));
    EXPECT_EQ(tapped, table);

    // A deeper stock card under the pointer takes no draw.
    CardController* deep = board->leftCards.back().Get();
    board->TapAt(CanvasOf(deep) + engine::Vec2{-45, 0});
    EXPECT_EQ(board->reserveCards[0].size(), 0u);
    // A tap on a deeper stock card counts as an empty one. The later draw from the top adds
    // nothing, so the final tap on bare board makes two.
    EXPECT_EQ(empty, 1);
    CardController* top = board->leftCards[0].Get();
    board->TapAt(CanvasOf(top) + engine::Vec2{20, 0});
    UntilResponding();
    EXPECT_EQ(board->reserveCards[0].size(), 1u) << "the top card draws";
    board->TapAt({300, 600});
    EXPECT_EQ(empty, 2);
}

} // namespace
