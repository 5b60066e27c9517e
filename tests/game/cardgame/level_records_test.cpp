/*
 * Checks how the level manager keeps stars, unlocks, counters and the daily lose offer in the
 * preference store, and which events its setters raise. Tests write through the manager and read
 * the raw keys back, or store a key first and let the manager find it. The change actions are
 * static and outlive a test body, so each test that adds a handler clears it again before its
 * counters go out of scope.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "support/GameFixture.h"

namespace {

class LevelRecordsTest : public qvtest::GameFixture {
protected:
    // The instance is fetched at each call, so no test holds a reference across FreshProcess.
    static LevelDataManager& levels() { return LevelDataManager::Instance(); }
    // A missing key reads as -1, which tells it apart from a stored 0.
    static int Stored(const std::string& key) { return engine::Prefs::Get().GetInt(key, -1); }
};

TEST_F(LevelRecordsTest, FreshStoreOpensLevelOneOnly) {
    EXPECT_EQ(levels().OpenLevelsCount(), 1);
    EXPECT_EQ(levels().GetLevelStarCount(1), 0);
    EXPECT_EQ(levels().GetLevelPlayTimes(1), 0);
    EXPECT_EQ(levels().GetLevelWinTimes(1), 0);
    EXPECT_FALSE(levels().IsLevelPassed(1));
    // This has to be read before IsLevelUnlock(1), because that call writes the key.
    EXPECT_EQ(Stored("LevelUnlock1"), -1);
    EXPECT_TRUE(levels().IsLevelUnlock(1));
    EXPECT_EQ(Stored("LevelUnlock1"), 1) << "asking for level 1 stores its unlock";
    EXPECT_FALSE(levels().IsLevelUnlock(2));
}

TEST_F(LevelRecordsTest, StarsAreRecordedOnlyWhenTheyBeatTheStoredOnes) {
    struct Case {
        int storedStars, openBefore, level, count;
        int starsAfter, openAfter, events;
        bool unlocksNext;
    };
    // In the second row, level 5 goes from 1 star to 2 while 5 levels are open: the count becomes
    // 6, one event fires and LevelUnlock6 is stored. In the third, level 3 still stores
    // LevelUnlock4, but with 10 levels already open neither the count nor the event moves.
    const Case cases[] = {
        {2, 5, 5, 2, 2, 5, 0, false},  // equal: nothing written
        {1, 5, 5, 2, 2, 6, 1, true},   // better: opens the next level once
        {0, 10, 3, 3, 3, 10, 0, true}, // an old level: the open count stays
        {0, 4, 4, 0, 0, 4, 0, false},  // no stars: nothing
        {0, 260, 260, 1, 1, 260, 0, false}, // the last level: nothing after it to open
    };
    for (const Case& c : cases) {
        FreshProcess();
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stored " << c.storedStars << " count " << c.count);
        // The old stars are written straight to the store, so the rule under test does not decide
        // whether they are kept.
        engine::Prefs::Get().SetInt("LevelStar" + std::to_string(c.level), c.storedStars);
        levels().SetOpenLevelsCount(c.openBefore);
        int events = 0;
        // Added after SetOpenLevelsCount, so only events raised by the star record are counted.
        LevelDataManager::actionOpenLevelChanged.Add(engine::noOwner, [&events] { ++events; });
        levels().SetLevelStarCount(c.level, c.count);
        EXPECT_EQ(levels().GetLevelStarCount(c.level), c.starsAfter);
        EXPECT_EQ(levels().OpenLevelsCount(), c.openAfter);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Stored("LevelUnlock" + std::to_string(c.level + 1)), c.unlocksNext ? 1 : -1);
        // The handler refers to this pass's own counter, so it must be gone before the pass ends.
        LevelDataManager::actionOpenLevelChanged.Clear();
    }
}

TEST_F(LevelRecordsTest, SettingTheLevelZeroesScoreAndPointsWithTheirEventsAndMovesWithout) {
    // Values other than zero are set before the handlers are added, so the reset has something to
    // clear and the set-up itself is not counted.
    levels().SetCurrentScore(50);
    levels().SetCurrentPoints(50);
    levels().SetCurrentMoves(4);
    int score = 0, points = 0, moves = 0;
    LevelDataManager::scoreChangeAction.Add(engine::noOwner, [&] { ++score; });
    LevelDataManager::pointsChangeAction.Add(engine::noOwner, [&] { ++points; });
    LevelDataManager::movesChangeAction.Add(engine::noOwner, [&] { ++moves; });
    levels().SetCurrentLevel(7);
    EXPECT_EQ(levels().CurrentLevel(), 7);
    EXPECT_EQ(levels().CurrentScore(), 0);
    EXPECT_EQ(levels().CurrentPoints(), 0);
    EXPECT_EQ(levels().CurrentMoves(), 0);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(points, 1);
    EXPECT_EQ(moves, 0);
    LevelDataManager::scoreChangeAction.Clear();
    LevelDataManager::pointsChangeAction.Clear();
    LevelDataManager::movesChangeAction.Clear();
}

TEST_F(LevelRecordsTest, CountersAndFlagsAreKeptPerLevel) {
    // Two plays against one win would show the two counters being mixed up.
    levels().AddOneLevelPlayTimes(12);
    levels().AddOneLevelPlayTimes(12);
    levels().AddOneLevelWinTimes(12);
    levels().SetPassedFirst(12);
    levels().SetStarCollected(12);
    EXPECT_EQ(Stored("level_play_times12"), 2);
    EXPECT_EQ(Stored("level_win_times12"), 1);
    EXPECT_TRUE(levels().IsPassedFirst(12));
    EXPECT_TRUE(levels().IsStarCollected(12));
    EXPECT_FALSE(levels().IsPassedFirst(1));
    // The wipe goes round the manager, so the zero that follows shows the count is read from the
    // store and not from a copy.
    engine::Prefs::Get().DeleteAll();
    EXPECT_EQ(levels().GetLevelPlayTimes(12), 0) << "a wipe shows at once";
}

TEST_F(LevelRecordsTest, TheDailyLoseOfferWaitsForTheNetworkTime) {
    EXPECT_FALSE(levels().GetDayFirstLose()) << "no clock at all";
    TimeManager::CreatTimeManager();
    EXPECT_FALSE(levels().GetDayFirstLose()) << "no network time yet, whatever is stored";
    TimeManager::Instance()->isNetworkTimeReady = true;
    EXPECT_TRUE(levels().GetDayFirstLose());
    // This uses up the offer for the current day.
    levels().SetLeftLoseTime();
    EXPECT_FALSE(levels().GetDayFirstLose());
    // Adding 86400 seconds lands on the next date at whatever hour the test runs, and the offer is
    // back.
    TimeManager::Instance()->dateTime = TimeManager::Instance()->dateTime.AddSeconds(86400);
    EXPECT_TRUE(levels().GetDayFirstLose());
}

} // namespace
