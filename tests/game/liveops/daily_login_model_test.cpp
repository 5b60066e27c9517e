// The card-side login calendar: the day steps on the game clock, and what each day pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/liveops/DailyLoginModel.h"
#include "DailyClockFixture.h"

namespace {

// Model() asks for the singleton on each use, so no test holds a reference across a FreshProcess
// or Restart.
class DailyLoginModelTest : public qvtest::DailyClockFixture {
protected:
    static DailyLoginModel& Model() { return DailyLoginModel::Instance(); }
    // The days taken so far in the cycle, as "1..3" style digits.
    static std::string Taken() {
        // The digits are joined without a separator: days 1 and 3 taken give "13", and a cycle
        // with nothing taken gives an empty string.
        std::string s;
        for (int d = 1; d <= DailyLoginModel::kDays; ++d)
            if (Model().GetBonusCollected(d)) s += std::to_string(d);
        return s;
    }
};

TEST_F(DailyLoginModelTest, DaySteps) {
    struct Visit {
        DateTime when;
        bool take; // the day's reward is taken on this visit
    };
    struct Case {
        const char* name;
        std::vector<Visit> visits;
        int day;
        std::string taken;
    };
    // The calendar moves one day per visit on a new date, however many dates were missed: after
    // 10, 11 and 12 March, a visit on 18 March is day 4. A later year starts again at day 1 with
    // nothing taken. An earlier year does not, and 10 January 2024 has the same day of the year as
    // 10 January 2025, so that case stays on day 1.
    const Case cases[] = {
        {"first run", {{At(2025, 3, 10), false}}, 1, ""},
        {"same day twice", {{At(2025, 3, 10, 8), true}, {At(2025, 3, 10, 23, 59, 59), false}}, 1, "1"},
        {"next day", {{At(2025, 3, 10), true}, {At(2025, 3, 11, 0, 0, 0), false}}, 2, "1"},
        {"five days skipped after day 3",
         {{At(2025, 3, 10), true}, {At(2025, 3, 11), true}, {At(2025, 3, 12), true}, {At(2025, 3, 18), false}},
         4,
         "123"},
        {"an untaken day is passed over",
         {{At(2025, 3, 10), true}, {At(2025, 3, 11), false}, {At(2025, 3, 12), false}},
         3,
         "1"},
        {"after day 7 the cycle restarts untaken",
         {{At(2025, 3, 1), true},
          {At(2025, 3, 2), true},
          {At(2025, 3, 3), true},
          {At(2025, 3, 4), true},
          {At(2025, 3, 5), true},
          {At(2025, 3, 6), true},
          {At(2025, 3, 7), false},
          {At(2025, 3, 8), false}},
         1,
         ""},
        {"a new year restarts mid-cycle",
         {{At(2025, 12, 30), true}, {At(2025, 12, 31), true}, {At(2026, 1, 1, 0, 0, 1), false}},
         1,
         ""},
        {"a clock set back a year counts as the same year",
         {{At(2025, 1, 10), true}, {At(2024, 1, 10), false}},
         1,
         "1"},
        {"a clock set back a day steps once", {{At(2025, 6, 2), true}, {At(2025, 6, 1), false}}, 2, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        ServerTimeArrives(c.visits.front().when);
        int day = 0;
        // The clock moves before GetDailyDay because that call is what steps the calendar, even on
        // a visit that takes nothing. The variable keeps the last visit's answer, which is what
        // the case's day is checked against.
        for (const Visit& v : c.visits) {
            SetClock(v.when);
            day = Model().GetDailyDay();
            if (v.take) EXPECT_TRUE(Model().CollectBonus(day));
        }
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(Taken(), c.taken);
    }
}

// The device's own date may be far off before the server answers; a check then must not step.
TEST_F(DailyLoginModelTest, NoStepBeforeTheServerTime) {
    ServerTimeArrives(At(2025, 3, 10));
    EXPECT_EQ(Model().GetDailyDay(), 1);
    Restart(); // a later start, offline for now, its clock days ahead
    SetClock(At(2025, 3, 14));
    EXPECT_FALSE(Model().isShowDailyLogin);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Model().GetDailyDay(), 1);
    // 10 March 2025 is day 31 + 28 + 10 = 69 of the year. The value still standing shows that the
    // device's 14 March was not stored, so the server's 11 March can count as the next day.
    EXPECT_EQ(engine::Prefs::Get().GetInt(DailyLoginModel::kDayOfYearKey), 69);
    ServerTimeArrives(At(2025, 3, 11));
    EXPECT_TRUE(Model().isShowDailyLogin);
    EXPECT_EQ(Model().GetDailyDay(), 2);
}

TEST_F(DailyLoginModelTest, EachDayPaysItsBoostersOnce) {
    struct Case {
        int day;
        std::string boosters; // Turnover Add3Cards AddJoker Wild Fireworks Undo Add5Cards
    };
    // Day 4, for example, pays one Turnover and one Wild.
    const Case cases[] = {
        {1, "1 0 0 0 0 0 0 | 0"}, {2, "0 0 0 1 0 0 0 | 0"}, {3, "0 0 1 0 0 0 0 | 0"}, {4, "1 0 0 1 0 0 0 | 0"},
        {5, "1 0 0 1 0 0 0 | 0"}, {6, "0 0 0 0 1 1 0 | 0"}, {7, "1 1 0 1 0 0 0 | 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Boosters() reports totals, so each case starts from an empty store. The calendar then
        // stands at day 1, yet CollectBonus(7) still pays: the model checks whether that day was
        // taken, not whether it is today's.
        FreshProcess();
        ServerTimeArrives(At(2025, 3, 10));
        EXPECT_TRUE(Model().CollectBonus(c.day));
        EXPECT_FALSE(Model().CollectBonus(c.day)) << "a second collect pays nothing";
        EXPECT_EQ(Boosters(), c.boosters);
    }
    // 0 and 8 lie just outside the seven days and are refused.
    EXPECT_FALSE(Model().CollectBonus(0));
    EXPECT_FALSE(Model().CollectBonus(8));
}

TEST_F(DailyLoginModelTest, GateAndCountdown) {
    OpenLevels(6);
    EXPECT_FALSE(Model().IsValid());
    OpenLevels(7);
    EXPECT_TRUE(Model().IsValid());
    struct Case {
        DateTime when;
        int left;
    };
    // Midnight itself leaves a full 86400 seconds, not 0. At 18:52:51 there are 18429 left.
    for (const Case& c : {Case{At(2025, 3, 10, 23, 59, 59), 1}, Case{At(2025, 3, 10, 0, 0, 0), 86400},
                          Case{At(2025, 3, 10, 18, 52, 51), 5 * 3600 + 7 * 60 + 9}}) {
        SetClock(c.when);
        EXPECT_EQ(Model().GetDailyRewardNextTime(), c.left);
    }
}

} // namespace
