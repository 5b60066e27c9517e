/*
 * Checks how a level is set up on the board, from the deal to the moment it takes taps, and how it
 * is left. Opening the level deals the cards at once, while turning them, the boosters chosen
 * beforehand and the opening of the gate need time to run. Tests therefore look at the board
 * straight after Open for the deal and step time for the rest. Anything the set-up reads, such as
 * the level, booster choices or a retry offer, is put in place before Open.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/ObjectPoolManager.h"
#include "game/cardgame/board/CardPool.h"
#include "game/cardgame/board/StockAdditions.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIRetryBooster.h"
#include "BoardFixture.h"

namespace {

class BoardSetUpTest : public qvtest::BoardFixture {
protected:
    // A pyramid: card 0 at the bottom, card 1 covering its right half, card 2 far off.
    void PutPyramid(int level, int turnovers = 0) {
        // Cards 0 and 1 are only 50 units apart in x at the same height, so they overlap, and the
        // later row lies on top. Card 2 overlaps neither.
        PutLevel(level, LevelXml({{1, 360, 900}, {1, 410, 900}, {1, 600, 1100}}, "sh", {1, 2, 3, 4, 5, 6, 7}, turnovers));
    }
};

// Records what the pre-level steps asked of the stock.
class RecordingAdditions : public engine::Component, public StockAdditions {
public:
    // The recording coroutines finish without waiting and add no card, so the set-up moves on and
    // only the requests are counted.
    engine::Coroutine AddJokerToLeftCardsCoroutine() override {
        ++jokers;
        co_return;
    }
    engine::Coroutine AddCardsToLeftCardsCoroutine(int count) override {
        cards += count;
        co_return;
    }
    engine::Coroutine AddTurnOverToLeftCardsCoroutine(int count) override {
        turnovers += count;
        co_return;
    }
    int jokers = 0, cards = 0, turnovers = 0;
};

TEST_F(BoardSetUpTest, DealsTheTableAndFansTheStockFromItsAnchor) {
    PutPyramid(1);
    SolitaireMatch* board = Open(1);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->tableCards.size(), 3u);
    const auto& models = LevelDataManager::Instance();
    ASSERT_EQ(board->leftCards.size(), models.handCardList.size());
    // Places up to 9 are read below, so the stock needs at least ten cards.
    ASSERT_GE(board->leftCards.size(), 10u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board->tableCards[i]->Index(), i);
        // The board's card holds the same model as the level data, so a change to one is seen in
        // the other.
        EXPECT_EQ(board->tableCards[i]->Model(), models.talbleCardList[i]);
        EXPECT_EQ(board->tableCards[i]->gameObject()->name(), "CardMatch");
    }
    const engine::Vec3 anchor = board->transformLeftStartPos->transform().localPosition();
    EXPECT_EQ(board->leftCards[0]->Index(), 200);
    EXPECT_EQ(board->leftCards[0]->transform().localPosition(), anchor);
    // The index falls by one for each place down from 200, and x moves 5 units left each time:
    // place 9 has index 200 - 9 = 191 and lies 45 units left of the anchor.
    EXPECT_EQ(board->leftCards[9]->Index(), 191);
    EXPECT_EQ(board->leftCards[9]->transform().localPosition(), (engine::Vec3{anchor.x - 45, anchor.y, 0}));
    EXPECT_FALSE(board->leftCards[0]->Model()->isFaceUp);
    EXPECT_FALSE(board->CanGameResponse()) << "the gate is closed during the set-up";
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(1), 1);
}

TEST_F(BoardSetUpTest, UncoveredCardsTurnFaceUpAndTheGateOpens) {
    PutPyramid(1);
    SolitaireMatch* board = Open(1);
    // Looks at 0.5 s, before the turn, and then at 1.5 s in all, after it.
    RunFor(0.5f);
    EXPECT_FALSE(board->tableCards[2]->Model()->isFaceUp) << "nothing turns before 0.6 s";
    RunFor(1.0f);
    EXPECT_FALSE(board->tableCards[0]->Model()->isFaceUp) << "covered by the later card 1";
    EXPECT_TRUE(board->tableCards[1]->Model()->isFaceUp);
    EXPECT_TRUE(board->tableCards[2]->Model()->isFaceUp);
    EXPECT_FALSE(board->IsTableCardTapable(*board->tableCards[0]));
    UntilResponding();
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_FALSE(board->buttonCatchAll->gameObject()->activeSelf());
    // The model is face up before the turn has been played out. After this extra second the body's
    // yaw has settled at 0 for a card facing up, while the covered card stays at 180.
    RunFor(1.0f);
    EXPECT_EQ(board->tableCards[1]->BodyYaw(), 0.0f) << "turned";
    EXPECT_EQ(board->tableCards[0]->BodyYaw(), 180.0f);
}

TEST_F(BoardSetUpTest, PreLevelBoostersAndTheRetryOffer) {
    struct Case {
        const char* what;
        bool jokerChecked, jokerUnlimited, turnoverChecked, turnoverUnlimited;
        int retry;
        int jokers, cards, turnovers; // asked of the stock
        int jokerCountAfter, turnoverCountAfter;
    };
    // The level itself has one turnover, so 1 is asked for even with no booster. The row with both
    // flags for the turnover asks for 1 + 2 = 3 and uses one of the three owned. For the Wild card
    // an unlimited time spares the count, which stays at 3.
    const Case cases[] = {
        {"nothing", false, false, false, false, -1, 0, 0, 1, 3, 3},
        {"checked Wild card is used up", true, false, false, false, -1, 1, 0, 1, 2, 3},
        {"unlimited Wild card is kept", true, true, false, false, -1, 1, 0, 1, 3, 3},
        {"unlimited alone adds it", false, true, false, false, -1, 1, 0, 1, 3, 3},
        {"checked and unlimited turnover: one used, two given", false, false, true, true, -1, 0, 0, 3, 3, 2},
        {"retry +3 cards", false, false, false, false, 5, 0, 3, 1, 3, 3},
        {"retry kind without a stock effect", false, false, false, false, 7, 0, 0, 1, 3, 3},
    };
    for (const Case& c : cases) {
        // Counts, checked boosters and unlimited times would otherwise carry over from one row to
        // the next.
        FreshProcess();
        SCOPED_TRACE(c.what);
        PutPyramid(1, 1);
        BoosterModel& boosters = BoosterModel::Instance();
        boosters.ChangeCount(BoosterType::AddJoker, 3, false);
        boosters.ChangeCount(BoosterType::Turnover, 3, false);
        boosters.SetChecked(BoosterType::AddJoker, c.jokerChecked);
        boosters.SetChecked(BoosterType::Turnover, c.turnoverChecked);
        if (c.jokerUnlimited) boosters.AddUnlimitedTime(BoosterType::AddJoker, 600);
        if (c.turnoverUnlimited) boosters.AddUnlimitedTime(BoosterType::Turnover, 600);
        UIRetryBooster::boosterType = c.retry;
        SolitaireMatch* board = Open(1);
        auto* additions = board->gameObject()->AddComponent<RecordingAdditions>();
        // The recorder takes over after the deal but before time runs, so the pre-level steps
        // reach it and not the real stock.
        board->SetStockAdditions(additions, additions);
        UntilResponding();
        EXPECT_EQ(additions->jokers, c.jokers);
        EXPECT_EQ(additions->cards, c.cards);
        EXPECT_EQ(additions->turnovers, c.turnovers);
        EXPECT_EQ(boosters.GetCount(BoosterType::AddJoker), c.jokerCountAfter);
        EXPECT_EQ(boosters.GetCount(BoosterType::Turnover), c.turnoverCountAfter);
        // The offer is used up by one set-up, even when its kind does nothing to the stock, and -1
        // stands for no offer.
        EXPECT_EQ(UIRetryBooster::boosterType, -1);
    }
}

TEST_F(BoardSetUpTest, LeavingTheViewReturnsEveryPiledCardToThePool) {
    PutPyramid(1);
    SolitaireMatch* board = Open(1);
    // Counted while the cards are still out, because hiding the view hands them back.
    const std::size_t dealt = board->tableCards.size() + board->leftCards.size();
    view->SetActive(false);
    EXPECT_EQ(ObjectPoolManager::Instance()->FindPool(CardPool::kPoolName)->WaitingCount(), dealt);
}

TEST_F(BoardSetUpTest, AnUnusableLevelLeavesTheBoardEmptyAndClosed) {
    int failed = 0;
    // Listens before the level is opened, since the failure is reported during Open. No level 42
    // was put, so its file cannot be read.
    SolitaireMatch::actionSetUpFailed.Add(engine::noOwner, [&failed](int level) { failed = level; });
    SolitaireMatch* board = Open(42);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->tableCards.empty());
    EXPECT_FALSE(board->CanGameResponse());
    EXPECT_EQ(failed, 42);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(42), 0) << "no play counted";
    // Runs on for a while to show that the empty board gets through its frames.
    RunFor(3);
    // The event is static and its listener refers to the local `failed`, so it is removed before
    // the test returns.
    SolitaireMatch::actionSetUpFailed.Clear();
}

} // namespace
