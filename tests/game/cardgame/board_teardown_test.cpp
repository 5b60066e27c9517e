/*
 * Launches a card on a dealt board, destroys either the whole view or just the component its
 * landing would call, then lets time run to see that no landing still acts on the card. Each
 * flight pairs a function that starts it with one that names the object to destroy, and the test
 * crosses that list with both ways of destroying. A new board is dealt for each combination,
 * because the one before it has been torn down.
 */
#include <functional>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/CardController.h"

namespace {

using engine::GameObject;
using engine::Ref;

class BoardTeardownTest : public qvtest::BoardFixture {
protected:
    SolitaireMatch* Deal() {
        PutLevel(1, LevelXml({{1, 120, 900}, {1, 360, 900}, {1, 600, 900}}, "sh", {1, 2, 3, 4, 5, 6, 7}));
        SolitaireMatch* board = Open(1);
        if (!board) return nullptr;
        UntilResponding();
        RunFor(1.5f);
        return board;
    }
    // The card view on the open pile's root that shows `type`.
    static CardController* OnOpenPile(SolitaireMatch& b, CardType type) {
        // Searches the object tree under the pile's root, not the reserveCards list. No match
        // gives null, which the caller's ASSERT_TRUE(card) turns into a failure.
        for (auto* c : b.rootReserves[0]->GetComponentsInChildren<CardController>())
            if (c->Model()->cardType == type) return c;
        return nullptr;
    }
};

// A card flight whose landing calls back into a part of the board: `start` starts it and returns
// the card in the air; `part` is the object of the component that will be called back.
struct Flight {
    const char* name;
    std::function<CardController*(SolitaireMatch&)> start;
    std::function<GameObject*(SolitaireMatch&)> part;
};

TEST_F(BoardTeardownTest, DestroyingTheBoardOrItsViewMidFlightNeverCallsIntoIt) {
    const auto theBoard = [](SolitaireMatch& b) { return b.gameObject(); };
    const std::vector<Flight> flights = {
        {"draw",
         [](SolitaireMatch& b) {
             // Read before the tap, because the draw takes the card off the front of leftCards.
             CardController* top = b.leftCards[0].Get();
             b.OnButtonLeftToRerversTaped();
             return top;
         },
         theBoard},
        {"undo of a draw",
         [this](SolitaireMatch& b) {
             b.OnButtonLeftToRerversTaped();
             // Waits out the draw, so that the flight under test is the one back to the stock.
             UntilResponding();
             CardController* drawn = b.reserveCards[0].back().Get();
             EXPECT_TRUE(BoardUndo::Instance()->Undo());
             return drawn;
         },
         [](SolitaireMatch&) { return BoardUndo::Instance()->gameObject(); }},
        {"stock card back to the table",
         [](SolitaireMatch& b) {
             CardController* top = b.leftCards[0].Get();
             b.LeftCardsGobackToTable(top);
             return top;
         },
         theBoard},
        {"wild card onto the open pile",
         [](SolitaireMatch& b) {
             BoardBoosters::Instance()->AddJokerToReserveCards({300, -100, 0});
             return OnOpenPile(b, CardType::joker);
         },
         [](SolitaireMatch&) { return BoardBoosters::Instance()->gameObject(); }},
    };
    for (const bool wholeView : {false, true})
        for (const Flight& flight : flights) {
            SCOPED_TRACE(std::string(flight.name) + (wholeView ? ", view destroyed" : ", its part destroyed"));
            SolitaireMatch* board = Deal();
            ASSERT_NE(board, nullptr);
            // Held as a Ref, since destroying the view can take the card with it and the card is
            // tested again after the wait.
            Ref<CardController> card(flight.start(*board));
            ASSERT_TRUE(card);
            // Taken while the card is in the air, so a landing that still ran would show as a
            // difference.
            const CardLocation where = card->Model()->location;
            const int order = card->SortingOrder();
            GameObject::Destroy(wholeView ? view.Get() : flight.part(*board));
            RunFor(1.5f);
            if (card) {
                EXPECT_EQ(card->Model()->location, where) << "a landing ran after its caller was gone";
                EXPECT_EQ(card->SortingOrder(), order);
            }
            // Where only a part was destroyed the view can still stand; it has to go before the
            // next round deals.
            if (view) GameObject::DestroyImmediate(view.Get());
            Frames(1);
        }
}

} // namespace
