/*
 * Checks the boosters played during a level: the joker put on the open pile, the fireworks that
 * send table cards to the stock, and the buttons that pay for a booster. Each test deals three
 * uncovered cards, starts a booster directly or through its button, then steps time to look at the
 * board before and after the effect lands. The joker and the fireworks both empty the undo
 * history, which is why those tests push a record first.
 */
#include <gtest/gtest.h>

#include "game/app/DataManager.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "game/cardgame/progression/BoosterItemSolitaireMatch.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "BoardFixture.h"

namespace {

// Deal has to come first in a test, since it fills `board` and `boosters`. Its assertions only
// leave Deal itself, and the test body goes on after them.
class BoardBoostersTest : public qvtest::BoardFixture {
protected:
    // Three cards side by side, all uncovered; `codes` gives each its card code.
    void Deal(std::vector<int> codes = {1, 1, 1}) {
        PutLevel(1, LevelXml({{codes[0], 120, 900}, {codes[1], 360, 900}, {codes[2], 600, 900}}, "sh",
                             {1, 2, 3, 4, 5, 6, 7}));
        board = Open(1);
        ASSERT_NE(board, nullptr);
        UntilResponding();
        RunFor(1.5f); // the table has turned face up
        boosters = BoardBoosters::Instance();
        ASSERT_NE(boosters, nullptr);
    }
    BoosterItemSolitaireMatch* Button(BoosterType type) const {
        for (auto* b : view->GetComponentsInChildren<BoosterItemSolitaireMatch>(true))
            if (b->type == type) return b;
        return nullptr;
    }

    SolitaireMatch* board = nullptr;
    BoardBoosters* boosters = nullptr;
};

TEST_F(BoardBoostersTest, WildPutsAJokerOnTheOpenPileAndClearsTheUndoHistory) {
    Deal();
    // Gives the history something to lose, as a fresh deal might leave it empty and the check
    // below would prove nothing.
    SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::TurnOneCard));
    boosters->AddJokerToReserveCards({300, -100, 0});
    EXPECT_TRUE(SolitaireMatchUndo::IsEmpty());
    EXPECT_TRUE(board->reserveCards[0].empty()) << "not on the pile until it lands";
    RunFor(0.6f);
    ASSERT_EQ(board->reserveCards[0].size(), 1u);
    const CardModel& joker = *board->reserveCards[0].back()->Model();
    EXPECT_EQ(joker.cardType, CardType::joker);
    EXPECT_EQ(joker.location, CardLocation::Reserve1);
}

TEST_F(BoardBoostersTest, FireworksBlastUncoveredCardsOntoTheStock) {
    Deal();
    // The three hits are added to this count. Each one goes to the front of the stock, so the card
    // hit last, index 0 of the table, ends on top.
    const size_t stock = board->leftCards.size();
    CardController* last = board->tableCards[0].Get(); // the scan runs from the top of the list down
    SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::TurnOneCard));
    boosters->StartFireworks(board->gameObject()->ref());
    Frames(1);
    EXPECT_FALSE(board->CanGameResponse());
    RunFor(2.6f);
    EXPECT_FALSE(board->CanGameResponse()) << "five passes and the closing wait still run";
    RunFor(0.3f);
    EXPECT_TRUE(board->isFinish) << "the table is cleared";
    EXPECT_EQ(board->leftCards.size(), stock + 3);
    EXPECT_EQ(board->leftCards[0].Get(), last) << "the last card hit is the stock's top";
    EXPECT_FALSE(last->Model()->isFaceUp);
    EXPECT_TRUE(SolitaireMatchUndo::IsEmpty());
}

TEST_F(BoardBoostersTest, FireworksWithNothingToHitGiveTheBoosterBack) {
    Deal({15, 15, 15}); // vines over every card
    // The booster is started without being paid for here, so the count of 3 afterwards is these 2
    // plus the one given back.
    BoosterModel::Instance().ChangeCount(BoosterType::Fireworks, 2, false);
    boosters->StartFireworks(board->gameObject()->ref());
    Frames(2);
    EXPECT_TRUE(board->CanGameResponse()) << "taps come back at once";
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Fireworks), 3);
    EXPECT_EQ(board->tableCards.size(), 3u);
}

TEST_F(BoardBoostersTest, ButtonsPayABoosterOrItsPriceAndUndoWaitsForAMove) {
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    Deal();
    BoosterModel& model = BoosterModel::Instance();
    DataManager& data = DataManager::Instance();
    // Brings the balance to exactly 1000 whatever it was before, so the price can be read off the
    // difference.
    data.ChangeCoinsCount(1000 - data.GetCoinsCount());
    BoosterItemSolitaireMatch* wild = Button(BoosterType::Wild);
    BoosterItemSolitaireMatch* undo = Button(BoosterType::Undo);
    ASSERT_TRUE(wild && undo);

    wild->OnButtonBoosterTyped();
    EXPECT_EQ(data.GetCoinsCount(), 1000 - BoosterModel::GetPrice(BoosterType::Wild)) << "none owned: its price";
    EXPECT_EQ(model.GetCount(BoosterType::Wild), 0);
    RunFor(0.6f);
    EXPECT_EQ(board->reserveCards[0].size(), 1u);

    model.ChangeCount(BoosterType::Undo, 2, false);
    // The count was changed behind the button's back, so the button is refreshed before its state
    // is read.
    undo->RefreshContent();
    EXPECT_FALSE(undo->buttonBooster->interactable()) << "nothing to undo";
    // Calling the handler goes past the greyed button, so the refusal has to come from the
    // handler, and the count stays at 2.
    undo->OnButtonBoosterTyped();
    EXPECT_EQ(model.GetCount(BoosterType::Undo), 2);

    board->OnButtonLeftToRerversTaped();
    RunFor(0.5f);
    EXPECT_TRUE(undo->buttonBooster->interactable()) << "the draw can be taken back";
    undo->OnButtonBoosterTyped();
    EXPECT_EQ(model.GetCount(BoosterType::Undo), 1);
    RunFor(0.5f);
    EXPECT_EQ(board->reserveCards[0].size(), 1u) << "only the joker is left on the open pile";
}

} // namespace
