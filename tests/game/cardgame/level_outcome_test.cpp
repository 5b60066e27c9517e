/*
 * Plays level 4 to a win or a loss on a board fixture and checks what is left in the level
 * records, the race and quest pass models, the lives and the codes sent to the host. A win goes
 * through Win, which answers the star question, ends the level and destroys the view before time
 * runs on, so the records have to be complete without it. The countdown, the mascot's poses and
 * the choice of idle animation are checked apart from that path. The models are singletons read
 * back through Instance(), so the tests share no state but the fixture's host.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/cardgame/board/GameCharacter.h"
#include "game/cardgame/board/GameUIController.h"
#include "game/app/DataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/liveops/QuestPassLevelsModel.h"
#include "game/liveops/WeeklyRaceModel.h"
#include "BoardFixture.h"

namespace {

using RovuvazodOdudiRuzo::GameUIController;

class LevelOutcomeTest : public qvtest::BoardFixture {
protected:
    // The host goes in before a level is opened, so that codes sent during play land in
    // host->codes.
    void SetUp() override {
        BoardFixture::SetUp();
        qorvane::Game::SetHost(host);
        PutLevel(4, LevelXml({{1, 360, 900}}, "s", {1}));
    }
    // A view manager that outlives the level view, as in the game scene.
    void AddViewManager() { engine::GameObject::Create("BottomViewsManager")->AddComponent<BottomViewsManager>(); }
    // Wins level 4 with `stars` from a star bar that goes with the view.
    void Win(int stars) {
        Open(4);
        GameUIController* hud = GameUIController::Instance();
        // A fatal assertion returns from Win alone; the calling test runs on and fails at its own
        // checks.
        ASSERT_NE(hud, nullptr);
        // The handler answers through its reference parameter, which stands in for a star bar on
        // the board.
        hud->askStarCount.Add(hud, [stars](int& s) { s = stars; });
        hud->ShowGameWin();
        // The view goes before time runs on, so anything recorded in the next 0.2 seconds can no
        // longer ask the star bar and has to use the count taken at the win.
        engine::GameObject::Destroy(view.Get());
        RunFor(0.2f);
    }
    bool Reported(int code) const { return std::count(host->codes.begin(), host->codes.end(), code) > 0; }

    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
};

TEST_F(LevelOutcomeTest, AWinIsRecordedFromTheStarsReachedWhenItWasWon) {
    AddViewManager();
    // With four levels open, level 4 is the newest one, so winning it with stars raises the open
    // count to 5.
    LevelDataManager::Instance().SetOpenLevelsCount(4);
    Win(2);
    LevelDataManager& levels = LevelDataManager::Instance();
    EXPECT_EQ(levels.GetLevelStarCount(4), 2) << "the view and its star bar were gone when the record was written";
    EXPECT_EQ(levels.OpenLevelsCount(), 5);
    EXPECT_EQ(levels.GetLevelWinTimes(4), 1);
    EXPECT_TRUE(levels.IsPassedFirst(4)) << "won on its first play";
    EXPECT_EQ(WeeklyRaceModel::Instance().LevelsPassedThisWeek(), 1);
    EXPECT_TRUE(Reported(30004));
    EXPECT_EQ(QuestPassLevelsModel::Instance().IndexLevels(), 1);
    EXPECT_EQ(QuestPassLevelsModel::Instance().PassLevels3(), 1);
    EXPECT_EQ(QuestPassLevelsModel::Instance().PassLevels10(), 1);
    EXPECT_TRUE(Logged("winTimes = 1"));
}

TEST_F(LevelOutcomeTest, LaterWinsCountButOnlyBetterStarsRecord) {
    AddViewManager();
    Win(3);
    Win(1);
    LevelDataManager& levels = LevelDataManager::Instance();
    EXPECT_EQ(levels.GetLevelWinTimes(4), 2);
    EXPECT_EQ(levels.GetLevelStarCount(4), 3) << "fewer stars record nothing";
    EXPECT_EQ(WeeklyRaceModel::Instance().LevelsPassedThisWeek(), 1) << "only a first win notifies the race";
    // The code goes out for each win, even the second one that improves no record.
    EXPECT_EQ(std::count(host->codes.begin(), host->codes.end(), 30004), 2);
}

TEST_F(LevelOutcomeTest, AFirstWinOnALaterPlayIsNotAFirstPlayWin) {
    AddViewManager();
    // One play is stored before the level is opened, so this win is the level's first but does not
    // come on its first play.
    LevelDataManager::Instance().AddOneLevelPlayTimes(4);
    Win(1);
    EXPECT_FALSE(LevelDataManager::Instance().IsPassedFirst(4));
    EXPECT_EQ(WeeklyRaceModel::Instance().LevelsPassedThisWeek(), 1);
}

TEST_F(LevelOutcomeTest, TheCountdownShowsTwoMinutesAndStopsAtNothing) {
    // A price index left over from earlier has to be back at 0 once the level opens.
    UIAddMoves::SetPriceIndex(3);
    Open(4);
    GameUIController* hud = GameUIController::Instance();
    EXPECT_EQ(UIAddMoves::PriceIndex(), 0);
    EXPECT_EQ(hud->totalSeconds, 120);
    EXPECT_EQ(hud->textLeftTime->text(), "02:00");
    RunFor(1.01f);
    EXPECT_EQ(hud->totalSeconds, 119);
    // Only 119 seconds are left, so 125 more would take the count to -6 if it did not stop at 0.
    RunFor(125);
    EXPECT_EQ(hud->totalSeconds, 0);
    EXPECT_TRUE(SolitaireMatch::Instance()->tableCards.size() == 1) << "running out ends nothing";
}

TEST_F(LevelOutcomeTest, AFailTakesALifeAndReportsIt) {
    Open(4);
    const int lives = LivesModel::Instance().CurrentLives();
    GameUIController::Instance()->ShowGameFail(false);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    EXPECT_TRUE(Reported(40004));
    EXPECT_EQ(DataManager::Instance().FaildTimes(), 1);
}

// The mascot's picture follows the animation playing: it cheers a win and
// flinches at a loss, whichever path started the animation.
TEST_F(LevelOutcomeTest, TheMascotShowsThePoseOfItsAnimation) {
    Open(4);
    UntilResponding();
    GameCharacter* mascot = GameCharacter::Instance();
    ASSERT_NE(mascot, nullptr);
    ASSERT_NE(mascot->body.Get(), nullptr);
    const std::pair<void (GameCharacter::*)(), const char*> cases[] = {
        {&GameCharacter::ShowWinAnimation, "mascot_happy"},   {&GameCharacter::ShowScaredAnimation, "mascot_scared"},
        {&GameCharacter::ShowFailedAnimation, "mascot_sad"},  {&GameCharacter::ShowGuideAnimation, "mascot_point"},
        {&GameCharacter::ShowSleepAnimation, "mascot_sleep"}, {&GameCharacter::ShowIdleAnimation, "mascot_normal"},
    };
    // One mascot goes through all the poses in turn, and no two neighbours share a sprite, so a
    // call that changed nothing would fail.
    for (auto [show, sprite] : cases) {
        (mascot->*show)();
        EXPECT_EQ(mascot->body->sprite(), sprite);
    }
}

TEST(GameCharacterTest, IdleChoiceByDraw) {
    // The draws sit on the edges of the bands: 69 is still normal and 70 is not, and 89 and 90
    // part the glass from the map.
    const std::pair<int, const char*> cases[] = {{0, "normal"},   {69, "normal"},       {70, "look_d"},
                                                 {75, "look_r"},  {80, "normal_glass"}, {89, "normal_glass"},
                                                 {90, "normal_map"}, {99, "normal_map"}};
    for (auto [r, name] : cases) EXPECT_STREQ(GameCharacter::IdleFor(r), name) << r;
}

} // namespace
