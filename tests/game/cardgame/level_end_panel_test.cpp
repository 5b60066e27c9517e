// The level-end panel on the finish view: the stars and what each pays, the count-up of the
// level's points, the pouring into the shelves, and the ways on (Next, Retry, the result page).
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/BigNum.h"
#include "game/app/DataManager.h"
#include "game/app/ViewFinishController.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/TotalPointsItem.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UILevelUP.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/cardgame/progression/UserLevel.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/farm/ShelvesModel.h"
#include "game/shop/PiggyBankModel.h"
#include "LevelEndFixture.h"

namespace {

class LevelEndPanelTest : public qvtest::LevelEndFixture {
protected:
    static DataManager& Data() { return DataManager::Instance(); }
    static LevelDataManager& Levels() { return LevelDataManager::Instance(); }

    // A level just won, `wins` times now, as the level HUD leaves it, and the panel opened.
    UIGameEnd* Won(int level, int stars, int points, int wins, int open) {
        Levels().SetOpenLevelsCount(open);
        Levels().SetLevelStarCount(level, stars);
        // The win count tells a first win from a replay: with 1 the win and time points are paid
        // too, with 2 or more just the level's own points are.
        for (int i = 0; i < wins; ++i) Levels().AddOneLevelWinTimes(level);
        Levels().SetCurrentLevel(level);
        Levels().SetCurrentPoints(points);
        views->ChangeView(BottomViewType::ViewFinish);
        Frames(2);
        // The panel picks its page from this static when it opens, so it has to be set before
        // Open.
        UIGameEnd::type = UIGameEnd::kWin;
        return Open<UIGameEnd>(UIPanelType::UIGameEnd);
    }
    static GameEndWinPoints& Sequence(UIGameEnd* panel) { return *panel->gameEndWinPoints.Get(); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }
    bool Pour(UIGameEnd* panel) {
        bool finished = false;
        // The listener is added before OK is tapped, because a pouring with nothing to pour may
        // finish right away and would be missed.
        Sequence(panel).actionFinishAddPoints.Add(engine::noOwner, [&finished] { finished = true; });
        Sequence(panel).OnButtonOKTaped();
        // Stops after 1800 frames, so a pouring that never ends makes the caller's check fail
        // instead of hanging the run.
        for (int i = 0; i < 60 * 30 && !finished; ++i) Frames(1);
        return finished;
    }
    // Marks two guide steps as done in the saved preferences. The tests here that expect the play
    // panel to open call it before leaving the level end.
    static void FinishFarmGuide() {
        engine::Prefs::Get().SetInt("guide_first_open", 1);
        engine::Prefs::Get().SetInt("guide_play_first_game", 1);
    }
};

TEST_F(LevelEndPanelTest, AFirstWinPaysEveryStarAndCountsItsPointsUp) {
    const int cashType = Data().GetCurrentCashType();
    // A known income makes the cash reward predictable: 900 s * 2 for each of three stars gives
    // 5400, shown as 5.4K.
    Data().SetIdleCash(cashType, Data().GetCurrentBuilding(), BigNum(2.0f));
    const BigNum cashBefore = Data().GetCash(cashType);
    const int gemsBefore = Data().GetBlueGemsCount();
    UIGameEnd* panel = Won(20, 3, 100, 1, 30);
    GameEndWinPoints& seq = Sequence(panel);
    EXPECT_TRUE(Shown(panel->objTypes[UIGameEnd::kWin]));
    EXPECT_FALSE(seq.buttonOK->gameObject()->activeSelf());
    RunFor(6.0f);

    // Compared as a difference, because the starting balance need not be 0. The amounts are those
    // of stars 1, 2 and 3 with 30 levels open.
    EXPECT_EQ(Data().GetBlueGemsCount() - gemsBefore, 2 + 5 + 8);
    EXPECT_EQ(UserLevelModel::Instance().currentExp, 24) << "eight fragments a star";
    const BigNum cash = Data().GetCash(cashType) - cashBefore;
    EXPECT_EQ(cash.GetString(), "5.4K") << "900 s of an income of 2 a star";
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 20 + 40 + 80);
    // The three lines are the level's own points, the time points and the win points of level 20.
    // Together 100 + 700 + 1100 = 1900, which must match both the stored balance and the number on
    // the panel.
    EXPECT_EQ(seq.textItemPoints[0]->text(), "100");
    EXPECT_EQ(seq.textItemPoints[1]->text(), "700");
    EXPECT_EQ(seq.textItemPoints[2]->text(), "1100");
    EXPECT_EQ(Data().GetPointsCount(), 1900);
    EXPECT_EQ(panel->GetComponentInChildren<TotalPointsItem>()->text->text(), "1900") << "the balance shown";
    EXPECT_TRUE(seq.buttonOK->gameObject()->activeSelf());

    ASSERT_TRUE(Pour(panel));
    EXPECT_EQ(Data().GetPointsCount(), 0);
    // That step costs 2000, so 1900 fit into it whole and 100 remain to be earned.
    EXPECT_EQ(ShelvesModel::Instance().GetCurrenteExp(), 1900) << "the first step of the first flower takes them all";
    EXPECT_EQ(ShelvesModel::Instance().GetUpgradeLeftExp(), 100);
    EXPECT_EQ(UIGameEnd::type, UIGameEnd::kWinResult) << "above 8 open levels the result page waits";
    EXPECT_TRUE(Shown(panel->objTypes[UIGameEnd::kWinResult]));
    EXPECT_FALSE(Shown(panel->objTypes[UIGameEnd::kWin]));
    EXPECT_TRUE(Sent(3)) << "the interstitial";
}

// OK while the lines still count, then the double-points video mid-feeding: one pouring takes
// every point, once, and ends once.
TEST_F(LevelEndPanelTest, PointsAddedWhileThePouringRunsJoinIt) {
    // Two wins make it a replay, so the level's 100 points are the whole balance to expect before
    // the video adds as many again.
    UIGameEnd* panel = Won(20, 1, 100, 2, 30);
    GameEndWinPoints& seq = Sequence(panel);
    int finishes = 0;
    seq.actionFinishAddPoints.Add(engine::noOwner, [&finishes] { ++finishes; });
    RunFor(3.0f);
    ASSERT_TRUE(seq.buttonOK->gameObject()->activeSelf());
    ASSERT_LT(Data().GetPointsCount(), 100) << "still counting up";
    seq.OnButtonOKTaped();
    RunFor(0.5f);
    ASSERT_TRUE(seq.isPouring);
    panel->VideoFinishedWinDoublePoints();
    // Waits for the first finish; the 2 s after it give a second, unwanted finish time to show up
    // in the counter.
    for (int i = 0; i < 60 * 10 && finishes == 0; ++i) Frames(1);
    RunFor(2.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Data().GetPointsCount(), 0);
    EXPECT_EQ(ShelvesModel::Instance().GetCurrenteExp(), 200) << "the level's points and the video's";
}

// Points leave the balance as they take off: a panel gone while they fly still credits them.
TEST_F(LevelEndPanelTest, PointsInTheAirWhenThePanelGoesAreNotLost) {
    UIGameEnd* panel = Won(20, 3, 100, 1, 30);
    GameEndWinPoints& seq = Sequence(panel);
    RunFor(6.0f);
    const int balance = Data().GetPointsCount();
    ASSERT_GT(balance, 0);
    seq.OnButtonOKTaped();
    RunFor(1.0f);
    ASSERT_LT(Data().GetPointsCount(), balance) << "the first bursts have landed, more are on their way";
    engine::GameObject::Destroy(panel->gameObject());
    RunFor(2.0f);
    // Points in flight are in neither total for a moment. The 2 s after the panel is destroyed
    // must be enough for them to be credited, so that the sum equals the balance from before the
    // tap.
    EXPECT_EQ(Data().GetPointsCount() + ShelvesModel::Instance().GetCurrenteExp(), balance);
}

TEST_F(LevelEndPanelTest, AReplayCountsOnlyItsOwnPointsAndPaysTheBestStarsAgain) {
    // Seven points are counted in steps of 1, since small totals never use a step of 0. The second
    // win leaves the time and win lines at 0.
    UIGameEnd* panel = Won(5, 2, 7, 2, 30);
    GameEndWinPoints& seq = Sequence(panel);
    RunFor(1.0f);
    EXPECT_TRUE(seq.transformStars[0]->activeSelf());
    RunFor(1.5f);
    EXPECT_FALSE(seq.transformStars[2]->activeSelf()) << "a two-star win hides the third star";
    RunFor(3.0f);
    EXPECT_EQ(seq.landedStars, 2);
    EXPECT_EQ(seq.textItemPoints[0]->text(), "7") << "a total below 19 still ends counted";
    EXPECT_EQ(seq.textItemPoints[1]->text(), "0");
    EXPECT_EQ(seq.textItemPoints[2]->text(), "0");
    EXPECT_EQ(Data().GetPointsCount(), 7);
    EXPECT_EQ(seq.starIndex, 2);

    // The next level end starts the piggy's star gems over.
    panel->OnCloseAnimationFinshied();
    panel = Won(5, 2, 0, 1, 30);
    RunFor(6.0f);
    EXPECT_EQ(seq.starIndex, 2);
    // Each level end pays the piggy 20 for the first star and 40 for the second, so two of them
    // give 120. Had the star index carried on from the first panel, the second one would have
    // begun at a later star's amount.
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 2 * (20 + 40));
}

TEST_F(LevelEndPanelTest, WithNothingToPourOKStillLeadsOn) {
    FinishFarmGuide();
    // A replay with 0 points leaves nothing to fly to the shelves, yet the finish event must still
    // come, because leaving the panel depends on it.
    UIGameEnd* panel = Won(3, 1, 0, 2, 4);
    RunFor(5.0f);
    EXPECT_EQ(Data().GetPointsCount(), 0);
    ASSERT_TRUE(Sequence(panel).buttonOK->gameObject()->activeSelf());
    ASSERT_TRUE(Pour(panel));
    RunFor(3.0f); // the curtain, the home queue and the stars of level 3 flying to the chest
    EXPECT_EQ(views->currentType, BottomViewType::ViewIdleLumvo) << "at most 8 open levels: Next by itself";
    EXPECT_EQ(Levels().CurrentLevel(), 4) << "the home queue's play panel is for the highest open level";
    EXPECT_TRUE(IsOpen(UIPanelType::UIPlay));
}

TEST_F(LevelEndPanelTest, RetryAfterAFailureReplaysThePlayedLevel) {
    FinishFarmGuide();
    // The played level 13 differs from the 20 open ones, so the check can tell a retry of that
    // level from a jump to the highest open level.
    Levels().SetOpenLevelsCount(20);
    Levels().SetCurrentLevel(13);
    UIGameEnd::type = UIGameEnd::kFailed;
    UIGameEnd* panel = Open<UIGameEnd>(UIPanelType::UIGameEnd);
    EXPECT_TRUE(Shown(panel->objTypes[UIGameEnd::kFailed]));
    panel->OnButtonRetryTaped();
    RunFor(1.5f);
    EXPECT_EQ(views->currentType, views->MapView());
    EXPECT_TRUE(IsOpen(UIPanelType::UIPlay));
    EXPECT_EQ(Levels().CurrentLevel(), 13);
    EXPECT_TRUE(UIPlay::isRetry);
    // The level to replay is handed over through a static, which has to return to 0 or a later
    // visit to the map would open the same level again.
    EXPECT_EQ(ViewMapController::playLevel, 0) << "used once";
}

TEST_F(LevelEndPanelTest, TheFailedVideoPaysTheLevelsPointsIntoTheShelves) {
    Levels().SetCurrentPoints(260);
    UIGameEnd::type = UIGameEnd::kFailed;
    UIGameEnd* panel = Open<UIGameEnd>(UIPanelType::UIGameEnd);
    panel->VideoFinishedFailedDoublePoints();
    // The claim button is locked at once, before any points have landed, so the same reward cannot
    // be claimed twice.
    EXPECT_FALSE(panel->ButtonFailedClaim->interactable());
    RunFor(4.0f);
    EXPECT_EQ(Data().GetPointsCount(), 0);
    // Measured as what is left of the first step, so the check holds whatever that step costs.
    EXPECT_EQ(ShelvesModel::Instance().GetUpgradeLeftExp(), ShelvesModel::GetUpgradeExp(0, 0, 0) - 260);
    EXPECT_EQ(UIGameEnd::type, UIGameEnd::kFailed) << "the failed page stays";

    // Closed while pouring, the panel pours again when it next opens.
    Levels().SetCurrentPoints(300);
    panel->VideoFinishedFailedDoublePoints();
    Frames(2);
    // Two frames after the video the pouring is still under way, so closing here interrupts it. A
    // leftover pouring flag would keep the reopened panel from starting again.
    panel->OnButtonFailedCloseTaped();
    // Adds points from elsewhere while the panel is closed; the balance reaches 0 just if the new
    // pouring takes these as well.
    Data().ChangePointsCount(40);
    UIGameEnd::type = UIGameEnd::kFailed;
    Open<UIGameEnd>(UIPanelType::UIGameEnd)->VideoFinishedFailedDoublePoints();
    RunFor(5.0f);
    EXPECT_EQ(Data().GetPointsCount(), 0);
}

TEST_F(LevelEndPanelTest, TheLastLevelOpensNothingAfterIt) {
    Levels().SetOpenLevelsCount(LevelDataManager::kLevelCount);
    // Earning stars on the final level must not raise the open count past kLevelCount, and
    // NextLevel stays on that level instead of going one beyond it.
    Levels().SetLevelStarCount(LevelDataManager::kLevelCount, 3);
    EXPECT_EQ(Levels().OpenLevelsCount(), LevelDataManager::kLevelCount);
    EXPECT_EQ(UIGameEnd::NextLevel(LevelDataManager::kLevelCount), LevelDataManager::kLevelCount);
    EXPECT_EQ(UIGameEnd::NextLevel(12), 13);
}

// ---- rank-ups ----

TEST_F(LevelEndPanelTest, ARankGainedQueuesOnePanelThatPaysOnceHoweverManyWidgetsListen) {
    // No stars means no fragments from the panel itself, so the 56 added below are the whole gain
    // and bring exactly one rank.
    UIGameEnd* panel = Won(2, 0, 0, 2, 5);
    engine::GameObject* other = engine::GameObject::Create("another rank widget");
    UserLevel::Build(other);
    Frames(1);
    // A life has to be missing first; with full lives, the final check for 5 would pass even if
    // claiming refilled nothing.
    LivesModel::Instance().SubtracALife();
    const int gems = Data().GetBlueGemsCount();
    UserLevelModel::Instance().AddExp(56);
    // Two rank widgets hear the same rank-up, yet the panel may be queued just once.
    EXPECT_EQ(std::count(ViewFinishController::listWinOpenPanels.begin(), ViewFinishController::listWinOpenPanels.end(),
                         UIPanelType::UILevelUp),
              1);
    ASSERT_TRUE(IsOpen(UIPanelType::UILevelUp));
    auto* up = static_cast<UILevelUP*>(UIManager::Instance().GetPanel(UIPanelType::UILevelUp));
    EXPECT_EQ(up->textLevel->text(), "1");
    RunFor(1.0f);
    EXPECT_EQ(up->textLevel->text(), "2");
    // The second tap arrives before the panel has closed and must pay nothing: the gems grow by
    // kClaimGems once.
    up->OnButtonClaimTaped();
    up->OnButtonClaimTaped();
    RunFor(0.5f);
    EXPECT_EQ(Data().GetBlueGemsCount() - gems, UILevelUP::kClaimGems);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    EXPECT_FALSE(IsOpen(UIPanelType::UILevelUp));
    EXPECT_TRUE(ViewFinishController::listWinOpenPanels.empty());
    (void)panel;
}

TEST_F(LevelEndPanelTest, RankUpsLeftWhenTheFinishViewGoesShowAtTheNextLevelEnd) {
    UIGameEnd* panel = Won(2, 1, 0, 2, 5);
    // Adding 56 + 100 fragments at once crosses two ranks, and each one queues its own panel.
    UserLevelModel::Instance().AddExp(56 + 100);
    EXPECT_EQ(ViewFinishController::listWinOpenPanels.size(), 2u);
    panel->OnButtonNextTaped();
    RunFor(1.0f);
    UIManager::Instance().GetPanel(UIPanelType::UILevelUp)->OnCloseAnimationFinshied(); // gone with the view
    EXPECT_TRUE(ViewFinishController::listWinOpenPanels.empty());
    // The queue belongs to the finish view and goes with it, while the unclaimed count lives in
    // the model. That count is what lets the next level end queue the panels again.
    EXPECT_EQ(UserLevelModel::Instance().UnclaimedRankUps(), 2);

    const int gems = Data().GetBlueGemsCount();
    Won(3, 1, 0, 2, 5);
    Frames(2);
    // The second panel opens after the first is claimed, so each round has to look the panel up
    // again and give it time to close.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(IsOpen(UIPanelType::UILevelUp));
        auto* up = static_cast<UILevelUP*>(UIManager::Instance().GetPanel(UIPanelType::UILevelUp));
        up->OnButtonClaimTaped();
        RunFor(0.5f);
    }
    EXPECT_EQ(Data().GetBlueGemsCount() - gems, 2 * UILevelUP::kClaimGems);
    EXPECT_EQ(UserLevelModel::Instance().UnclaimedRankUps(), 0);
}

} // namespace
