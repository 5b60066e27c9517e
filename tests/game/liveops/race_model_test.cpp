/*
 * Checks the data behind the weekly race and the level ranking without opening a panel: who stands
 * where at a given moment, which week a score belongs to, and what is read back from the stored
 * opponent files. Standings are computed from a date and the player's score, and the call also
 * leaves the player's row in userIndex, so that field is read right after it. The week key and
 * rank file name follow the device clock, which the fixture replaces with a fake one. Stored lists
 * are checked when read, and an unusable one is replaced by a new list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"
#include "engine/io/Prefs.h"
#include "engine/io/RecordWriter.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/Random.h"
#include "game/app/DateTime.h"
#include "game/liveops/GamePlayer.h"
#include "game/liveops/LevelRankModel.h"
#include "game/liveops/UILevelRank.h"
#include "game/liveops/WeeklyRaceModel.h"
#include "support/GameFixture.h"

namespace {

// The result is dereferenced unchecked, so the parts must form a real date and time.
DateTime At(int year, int month, int day, int hour, int minute = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, 0);
}

class RaceModelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
    }
    // The device (and so the game clock, with no clock object) at this local moment.
    void SetNow(const DateTime& when) { clock->Set(when.ticks()); }
    static WeeklyRaceModel& Race() { return WeeklyRaceModel::Instance(); }
    // Writes a well-formed record file holding plain integers, which is the right form for a
    // week's order and the wrong one for players. A failed assertion here ends this helper, not
    // the test that called it.
    static void WriteInts(const std::string& name, const std::vector<int>& values) {
        engine::NrbfList list(engine::NrbfType::Int32());
        for (int v : values) list.Add(engine::NrbfValue(v));
        ASSERT_TRUE(engine::Nrbf::WriteFile(name, engine::NrbfValue(std::move(list))));
    }
    // The list goes out through the record writer, so the helper waits for it; otherwise the test
    // could read the file before the new contents are there.
    static void WritePlayers(const std::string& name, const std::vector<GamePlayer>& players) {
        GamePlayer::WriteList(name, players);
        engine::RecordWriter::Get().Wait();
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
};

// 2026-01-03 is a Saturday, 2026-01-04 a Sunday, 2026-01-05 a Monday.
TEST_F(RaceModelTest, StandingsRiseThroughTheDayAndThePlayerWinsTies) {
    struct Case {
        const char* name;
        DateTime when;
        int score;
        int userIndex;
        int opponent, shown; // an opponent's score as the list shows it
    };
    // userIndex is the player's row from 0, while opponent counts the opponents alone from 0 to
    // 24. In the tie case a score of 116 meets the best opponent's 116 and still takes row 0.
    const Case cases[] = {
        {"Saturday noon", At(2026, 1, 3, 12), 200, 0, 0, 116},
        {"Monday 06:00", At(2026, 1, 5, 6), 0, 8, 1, 7},
        {"Sunday 00:30: everyone at 0", At(2026, 1, 4, 0, 30), 0, 0, 24, 0},
        {"Saturday 09:00 with nothing passed: 26th", At(2026, 1, 3, 9), 0, 25, 22, 2},
        {"a tie ranks above", At(2026, 1, 3, 12), 116, 0, 0, 116},
        {"Friday all day keeps Thursday's 2 for opponent 22", At(2026, 1, 2, 23, 59), 0, 24, 22, 2},
        {"and Saturday 00:00 shows his 1", At(2026, 1, 3, 0), 1, 22, 22, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> list = Race().TopListAt(c.when, c.score);
        // 25 opponents and the player. A wrong size ends the test here, before the rows are
        // indexed.
        ASSERT_EQ(list.size(), 26u);
        EXPECT_EQ(Race().userIndex, c.userIndex);
        EXPECT_EQ(list[static_cast<size_t>(c.userIndex)], c.score);
        // Turns an opponent's number into a list row: those above the player keep their number,
        // the rest move down by one. On Monday 06:00 the player is in row 8, so opponent 1 is in
        // row 1; on Saturday noon he is in row 0, so opponent 0 is in row 1.
        const int at = c.opponent < c.userIndex ? c.opponent : c.opponent + 1;
        EXPECT_EQ(list[static_cast<size_t>(at)], c.shown);
    }
}

TEST_F(RaceModelTest, OpponentScoresStayInOrderEveryHourOfTheWeek) {
    // 4 to 10 January 2026 runs from Sunday to Saturday, one full week.
    for (int day = 4; day < 11; ++day)
        for (int hour = 0; hour < 24; ++hour) {
            // A score of -1 is below every opponent, so the player comes last and pop_back leaves
            // just the 25 opponents.
            std::vector<int> list = Race().TopListAt(At(2026, 1, day, hour), -1);
            list.pop_back();
            // Sorted when read from the back means never rising from top to bottom; equal
            // neighbours are allowed.
            EXPECT_TRUE(std::is_sorted(list.rbegin(), list.rend())) << day << " " << hour;
        }
}

TEST_F(RaceModelTest, TheScoreBelongsToTheDayOfTheYearBySevens) {
    struct Case {
        DateTime when;
        const char* key;
        const char* rankFile;
    };
    // The number is the day of the year divided by 7, rounded down: 6 January gives 6/7 = 0, 7
    // January gives 1, 16 December 2026 is day 350 and gives 50, and the leap year's day 366 gives
    // 52. The score key carries the year, the rank file name does not.
    const Case cases[] = {
        {At(2026, 1, 1, 8), "user_weekly_level_passed_2026_0", "player_rank_list0"},
        {At(2026, 1, 6, 23), "user_weekly_level_passed_2026_0", "player_rank_list0"},
        {At(2026, 1, 7, 0), "user_weekly_level_passed_2026_1", "player_rank_list1"},
        {At(2026, 12, 16, 12), "user_weekly_level_passed_2026_50", "player_rank_list50"},
        {At(2024, 12, 31, 12), "user_weekly_level_passed_2024_52", "player_rank_list52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetNow(c.when);
        EXPECT_EQ(WeeklyRaceModel::WeekKey(), c.key);
        EXPECT_EQ(WeeklyRaceModel::RankFileName(), c.rankFile);
    }
    // The last day of week 0. The two passes are counted under that week's key, so the next day
    // reads another key and finds nothing.
    SetNow(At(2026, 1, 6, 10));
    Race().NotifyPassNewLevel();
    Race().NotifyPassNewLevel();
    EXPECT_EQ(Race().GetUserPassedLevelThisWeek(), 2);
    SetNow(At(2026, 1, 7, 10));
    EXPECT_EQ(Race().GetUserPassedLevelThisWeek(), 0) << "a new week number, though no Sunday came";
}

TEST_F(RaceModelTest, TheOpponentsAreDrawnOnceAndKept) {
    const std::vector<GamePlayer> first = Race().GamePlayerListReserialize();
    ASSERT_EQ(first.size(), 25u);
    for (const GamePlayer& p : first) EXPECT_TRUE(p.IsValid());
    // With a new seed a second draw would be expected to give other names, so equal names show
    // that the stored list was used.
    engine::Random::Seed(99);
    const std::vector<GamePlayer> again = Race().GamePlayerListReserialize();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].nameIndex, first[i].nameIndex);
    EXPECT_FALSE(Logged("made anew"));
}

// A record file the race cannot use is made anew, never shown as it is.
TEST_F(RaceModelTest, AnUnusablePlayerFileIsMadeAnew) {
    // Each bad list differs from 25 default players in a single point, so each case tests one
    // rule. Avatar indices run from 0 to 29, which makes 30 the first one outside.
    std::vector<GamePlayer> good(25);
    std::vector<GamePlayer> shortList(24);
    std::vector<GamePlayer> badAvatar = good, badFrame = good, badName = good;
    badAvatar[3].iconIndex = 30;
    badFrame[7].frameIndex = -1;
    badName[0].nameIndex = 179;
    struct Case {
        const char* name;
        std::vector<GamePlayer> players;
    };
    const Case cases[] = {{"24 players", shortList}, {"an avatar past the 30", badAvatar},
                          {"a negative frame", badFrame}, {"a name past the names", badName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the message logged by an earlier case would satisfy the check for the next
        // one.
        log.Clear();
        WritePlayers(WeeklyRaceModel::kPlayerFile, c.players);
        const std::vector<GamePlayer> read = Race().GamePlayerListReserialize();
        EXPECT_EQ(read.size(), 25u);
        EXPECT_TRUE(std::all_of(read.begin(), read.end(), [](const GamePlayer& p) { return p.IsValid(); }));
        EXPECT_TRUE(Logged("made anew"));
    }
    // This file is readable but has the wrong element type, while the next one cannot be parsed at
    // all. Both must end in a full list of 25.
    WriteInts(WeeklyRaceModel::kPlayerFile, {1, 2, 3});
    EXPECT_EQ(Race().GamePlayerListReserialize().size(), 25u) << "a list of numbers is no list of players";
    ASSERT_TRUE(engine::Files::WriteAtomic(WeeklyRaceModel::kPlayerFile, std::string_view("not a record file")));
    EXPECT_EQ(Race().GamePlayerListReserialize().size(), 25u);
}

TEST_F(RaceModelTest, TheWeeksOrderIsAPermutationKeptForTheWeek) {
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(static_cast<std::uint32_t>(seed));
        std::vector<int> order = WeeklyRaceModel::ShuffledOrder();
        // Number 24 keeps the last place whatever the seed. This has to be checked before the sort
        // below, which would put 24 last in any case.
        EXPECT_EQ(order.back(), 24);
        std::sort(order.begin(), order.end());
        std::vector<int> all(25);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(order, all);
    }
    SetNow(At(2026, 3, 10, 12));
    // The first read draws the order and stores it; the second, after a new seed, must return the
    // same one.
    const std::vector<int> week = Race().RankPlayerListReserialize();
    engine::Random::Seed(7);
    EXPECT_EQ(Race().RankPlayerListReserialize(), week);

    std::vector<int> repeated(25, 3);
    std::vector<int> outside(25);
    std::iota(outside.begin(), outside.end(), 1);
    // Three ways to be no permutation of 0 to 24: one entry too few, the same number 25 times, and
    // 1 to 25, which lacks 0 and holds 25.
    for (const std::vector<int>& bad : {std::vector<int>(24, 0), repeated, outside}) {
        log.Clear();
        WriteInts(WeeklyRaceModel::RankFileName(), bad);
        std::vector<int> read = Race().RankPlayerListReserialize();
        // Once sorted, a lowest value of 0, a highest of 24 and no equal neighbours show that
        // nothing repeats or lies outside the range.
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read.front(), 0);
        EXPECT_EQ(read.back(), 24);
        EXPECT_EQ(std::adjacent_find(read.begin(), read.end()), read.end());
        EXPECT_TRUE(Logged("made anew"));
    }
}

TEST_F(RaceModelTest, TheRankingPlacesThePlayerBelowEqualShownLevels) {
    struct Case {
        int rankLevel, userIndex;
        float target;
    };
    // The scroll targets fit (45 - userIndex) / 45, held at 0 from below: row 43 gives 2/45, row
    // 15 gives 30/45, and row 49 would give -4/45 and stays at 0.
    const Case cases[] = {{0, 49, 0}, {1, 43, 2.0f / 45}, {29, 15, 30.0f / 45}, {104, 0, 1}, {300, 0, 1}};
    LevelRankModel& rank = LevelRankModel::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankLevel);
        const std::vector<int> list = rank.TopListFor(c.rankLevel);
        ASSERT_EQ(list.size(), 50u);
        EXPECT_EQ(rank.userIndex, c.userIndex);
        EXPECT_EQ(list[static_cast<size_t>(c.userIndex)], c.rankLevel);
        EXPECT_FLOAT_EQ(UILevelRank::TargetPosition(c.userIndex), c.target);
    }
    // The stored list holds the 49 opponents; the player is the fiftieth row and is not part of
    // it.
    EXPECT_EQ(rank.LevelRankListReserialize().size(), 49u);
}

} // namespace
