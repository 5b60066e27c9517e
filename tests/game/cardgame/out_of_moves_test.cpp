// The out-of-moves offer and quitting: what a continue costs, when the card video is offered,
// the give-up that needs a countdown and a second tap, and the quit from the settings.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/DeviceDayKey.h"
#include "game/app/SystemNotify.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UIQuitLevel.h"
#include "LevelEndFixture.h"

namespace {

// Starts every test inside level 7 with the match view current, so leaving for the map or staying
// over the level can be told apart by the view type.
class OutOfMovesTest : public qvtest::LevelEndFixture {
protected:
    void SetUp() override {
        LevelEndFixture::SetUp();
        LevelDataManager::Instance().SetCurrentLevel(7);
        views->currentType = BottomViewType::ViewSolitaireMatch; // a level is being played
    }
    UIAddMoves* OpenPanel(DoubleCheckType why = DoubleCheckType::LoseALife, int left = 0) {
        // Both values are static on the panel class and are set before it opens, so a test cannot
        // inherit the reason or card count of an earlier one.
        UIAddMoves::doubleCheckType = why;
        UIAddMoves::leftCards = left;
        return Open<UIAddMoves>(UIPanelType::UIAddMoves);
    }
    // An object that was never created counts as not shown, which lets the checks run without a
    // null test.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
};

TEST_F(OutOfMovesTest, EachPaidContinueCostsSixtyMoreUntilTheNextLevel) {
    DataManager::Instance().ChangeCoinsCount(1000);
    // The price is 180 plus 60 for each continue already bought: 180, 240, 300. Together that is
    // 720, so the 1000 coins cover all three.
    for (int price : {180, 240, 300}) {
        SCOPED_TRACE(price);
        UIAddMoves* panel = OpenPanel();
        EXPECT_EQ(panel->textAddMovePrice->text(), std::to_string(price));
        panel->textAddMovePrice->SetText("1"); // what the label says is not what is charged
        const int before = Coins();
        panel->OnButtonAddMovesTaped();
        EXPECT_EQ(before - Coins(), price);
        EXPECT_FALSE(IsOpen(UIPanelType::UIAddMoves));
    }
    // The index counts the continues bought, and it outlives each closed panel, which is why the
    // next one opens dearer.
    EXPECT_EQ(UIAddMoves::PriceIndex(), 3);
    EXPECT_EQ(host->statistics.back(), "buy_booster_1Add5Cards");
    UIAddMoves::SetPriceIndex(0); // as the level HUD does when a level starts
    EXPECT_EQ(OpenPanel()->textAddMovePrice->text(), "180");
}

TEST_F(OutOfMovesTest, AContinueTheCoinsCannotCoverChangesNothing) {
    // One coin short of the first price, the closest amount that must still be refused.
    DataManager::Instance().ChangeCoinsCount(179);
    UIAddMoves* panel = OpenPanel();
    panel->OnButtonAddMovesTaped();
    EXPECT_EQ(Coins(), 179);
    EXPECT_EQ(UIAddMoves::PriceIndex(), 0);
    EXPECT_TRUE(IsOpen(UIPanelType::UIAddMoves));
    // The coin shop opens while the offer stays open beneath, so the player can come back to it.
    EXPECT_TRUE(IsOpen(UIPanelType::UIShopCoins));
}

TEST_F(OutOfMovesTest, TheCardVideoIsOfferedFifteenTimesADayAndThreeALevel) {
    struct Case {
        int today, level;
        bool ready, offered;
    };
    // The rows sit on both sides of each limit: 14 today and 2 this level is still offered, while
    // 15 today or 3 this level is not. The last row is under both limits but has no video ready.
    for (const Case c : {Case{0, 0, true, true}, Case{14, 2, true, true}, Case{15, 0, true, false},
                         Case{0, 3, true, false}, Case{0, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.today << " today, " << c.level << " this level, ready " << c.ready);
        // Writes the day's counter directly under today's key, in place of watching up to fifteen
        // videos.
        engine::Prefs::Get().SetInt(DeviceDayKey::Today(UIAddMoves::kVideoKeyPrefix), c.today);
        UIAddMoves::levelVideoAddCardsTimes = c.level;
        SystemNotify::isVideoReady = c.ready;
        UIAddMoves* panel = OpenPanel();
        EXPECT_EQ(Shown(panel->objAddByVideo), c.offered);
        // Just past the three-second countdown, when one of the two give-up buttons has appeared.
        RunFor(3.1f);
        EXPECT_EQ(Shown(panel->objEndGameSmall), c.offered) << "the small give-up beside the video";
        EXPECT_EQ(Shown(panel->objEndGame), !c.offered);
        // Ends the panel at once, so the next row opens a new one that reads its own counters.
        panel->OnCloseAnimationFinshied();
    }
}

TEST_F(OutOfMovesTest, TheCardVideoAddsToTheDayAndTheLevel) {
    UIAddMoves* panel = OpenPanel();
    panel->Add3CardsAndClose();
    EXPECT_EQ(UIAddMoves::TodayVideoTimes(), 1);
    EXPECT_EQ(UIAddMoves::levelVideoAddCardsTimes, 1);
    EXPECT_FALSE(IsOpen(UIPanelType::UIAddMoves));
}

TEST_F(OutOfMovesTest, GivingUpWaitsForTheCountdownAndASecondTap) {
    UIAddMoves* panel = OpenPanel();
    EXPECT_EQ(panel->textCountDown->text(), "3");
    // The extra 0.05 s keeps the checks clear of the tick itself: they fall at 1.05, 2.05 and 3.05
    // s.
    RunFor(1.05f);
    EXPECT_EQ(panel->textCountDown->text(), "2");
    RunFor(1.0f);
    EXPECT_EQ(panel->textCountDown->text(), "1");
    EXPECT_FALSE(panel->CanGiveUp()) << "no give-up during the countdown";
    RunFor(1.0f);
    ASSERT_TRUE(panel->CanGiveUp());
    EXPECT_FALSE(Shown(panel->objCountDown));

    // The same button is tapped twice: the first tap brings up the confirmation, the second takes
    // the life and closes the offer.
    panel->OnButtonEndGameTaped();
    EXPECT_TRUE(Shown(panel->objDoubleCheck));
    EXPECT_TRUE(Shown(panel->textLoseALife));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5) << "one tap costs nothing";

    panel->OnButtonEndGameTaped();
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    EXPECT_FALSE(IsOpen(UIPanelType::UIAddMoves));
    EXPECT_TRUE(IsOpen(UIPanelType::UIBreakHeart));
    // Brackets the delay before the failed panel: still closed 1.8 s after the second tap, open by
    // 2.0 s.
    RunFor(1.8f);
    EXPECT_FALSE(IsOpen(UIPanelType::UIGameEnd));
    RunFor(0.2f);
    EXPECT_TRUE(IsOpen(UIPanelType::UIGameEnd));
    EXPECT_EQ(UIGameEnd::type, UIGameEnd::kFailed);
    // Giving up sends this message, whereas quitting from the settings, tested at the end, must
    // not.
    EXPECT_TRUE(Sent(40007));
    EXPECT_EQ(views->currentType, BottomViewType::ViewSolitaireMatch) << "the failed panel opens over the level";
}

TEST_F(OutOfMovesTest, WithFewCardsLeftTheConfirmationCountsThemInRed) {
    // The reason given at opening picks the text of the confirmation, so the life warning has to
    // stay hidden here.
    UIAddMoves* panel = OpenPanel(DoubleCheckType::LeftFewCards, 3);
    RunFor(3.1f);
    panel->OnButtonEndGameTaped();
    EXPECT_FALSE(Shown(panel->textLoseALife));
    EXPECT_TRUE(Shown(panel->textClose));
    EXPECT_EQ(panel->textClear->text(), "There are only <color=#FF0000>3</color> cards to clear");
}

TEST_F(OutOfMovesTest, QuittingOverTheOfferIsAFirstGiveUpTap) {
    UIAddMoves* panel = OpenPanel();
    // The countdown is run out first, because no give-up is accepted while it lasts.
    RunFor(3.1f);
    // With the offer open, OK does not quit by itself. It stands in for the first tap, so all five
    // lives remain and a second tap is still needed.
    Open<UIQuitLevel>(UIPanelType::UIQuitLevel)->OnButtonOkTaped();
    EXPECT_TRUE(Shown(panel->objDoubleCheck));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    EXPECT_FALSE(IsOpen(UIPanelType::UIQuitLevel));
}

TEST_F(OutOfMovesTest, QuittingCostsALifeAndGoesToTheMapWithoutAReport) {
    // No offer is open this time, so a single OK takes the life.
    Open<UIQuitLevel>(UIPanelType::UIQuitLevel)->OnButtonOkTaped();
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    EXPECT_TRUE(IsOpen(UIPanelType::UIBreakHeart));
    // At 1.7 s the level must still be the current view; the change to the map is awaited within
    // the next 2 s.
    RunFor(1.7f);
    EXPECT_EQ(views->currentType, BottomViewType::ViewSolitaireMatch);
    RunFor(2.0f); // the delay ends and the curtain goes up
    EXPECT_EQ(views->currentType, views->MapView());
    EXPECT_FALSE(IsOpen(UIPanelType::UIGameEnd));
    EXPECT_FALSE(Sent(40007));
}

} // namespace
