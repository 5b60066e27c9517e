/*
 * Checks how lives are lost, granted and grown back over time, from stored state to running model.
 * Restart stores a maximum, a count and an anchor, the time the current period began, and the
 * model works out on first access what grew back since. From then on Tick feeds it seconds, while
 * the fake clock moves only through Advance or a change of offset, so the two can be driven apart.
 * The tests keep to one rule throughout: below the maximum a period runs and has an anchor, while
 * at the maximum the anchor is 0 and passedSeconds is -1.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/TickPrefs.h"
#include "game/cardgame/progression/LivesModel.h"
#include "support/GameFixture.h"

namespace {

using engine::kTicksPerSecond;
using engine::Ticks;

// Half an hour, or 1800 seconds. The literal seconds in the tables, such as 1500, 4200 and 4800,
// are worked out for this length and have to change with it.
constexpr int kPeriod = LivesModel::kPeriodSeconds;

class LivesModelTest : public qvtest::GameFixture {
protected:
    // The clock is in place before any test touches the model, which compares its anchor with the
    // time when it is built.
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
    }

    static LivesModel& Lives() { return LivesModel::Instance(); }
    Ticks Now() const { return clock->LocalNow(); }
    // A negative argument gives a time in the future, which the test of a clock set back relies
    // on.
    Ticks SecondsAgo(double s) const { return Now() - static_cast<Ticks>(s * kTicksPerSecond); }
    // Reads 0 when no period is running.
    static Ticks Anchor() { return TickPrefs::Get(LivesModel::kLastUsedKey); }
    static int Stored(const char* key) { return engine::Prefs::Get().GetInt(key, -1); }
    // A new process whose stored state is this; the model is built by the first access.
    void Restart(std::optional<int> max, std::optional<int> current, std::optional<Ticks> anchor) {
        // The fresh process comes first, so the values below are all that the new model finds. An
        // empty optional leaves its key absent, which is not the same as storing 0: with a maximum
        // of 8 and no count the model starts with 8 lives.
        FreshProcess();
        engine::IPrefs& prefs = engine::Prefs::Get();
        if (max) prefs.SetInt(LivesModel::kMaxLivesKey, *max);
        if (current) prefs.SetInt(LivesModel::kCurrentLivesKey, *current);
        if (anchor) TickPrefs::Set(LivesModel::kLastUsedKey, *anchor);
    }
    // Counts seconds in the model only; the device clock stays where it is.
    void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i) Lives().TimePassOneSeconds();
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
};

// What a start finds, from what the last run left behind and how long ago its anchor was set.
TEST_F(LivesModelTest, AStartCountsTheLivesThatGrewBackWhileClosed) {
    struct Case {
        const char* name;
        std::optional<int> max, current;
        std::optional<double> anchorSecondsAgo;
        int lives, passed;
        std::optional<double> anchorAfter; // seconds ago; none = cleared
        const char* logged = nullptr;
    };
    // With 2 of 5 lives after 4200 seconds, two whole periods give 2 lives, and the 600 seconds
    // over become the new passed time and the new age of the anchor. Three hours would give 6
    // lives, but only 3 are missing, so the count stops at 5 and the anchor is cleared. An anchor
    // found beside filled lives is cleared as well.
    const Case cases[] = {
        {"first start ever", {}, {}, {}, 5, -1, {}},
        {"25 minutes in", 5, 4, 1500, 4, 1500, 1500},
        {"70 minutes, 2 of 5", 5, 2, 4200, 4, 600, 600},
        {"3 hours, 2 of 5", 5, 2, 3 * 3600, 5, -1, {}},
        {"80 minutes, 2 of 8", 8, 2, 4800, 4, 1200, 1200},
        {"two periods exactly to full", 5, 3, 2 * kPeriod, 5, -1, {}},
        {"filled lives with an anchor left over", 6, 6, 100, 6, -1, {}},
        {"maximum of 8, none used", 8, {}, {}, 8, -1, {}},
        {"stored maximum out of range", 40, {}, {}, 5, -1, {}, "stored maximum 40 is out of range"},
        {"months away", 5, 0, 90 * 86400.0, 5, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Ticks> anchor;
        if (c.anchorSecondsAgo) anchor = SecondsAgo(*c.anchorSecondsAgo);
        Restart(c.max, c.current, anchor);
        // This first access builds the model, so it has to come before the checks of what the
        // model stored.
        EXPECT_EQ(Lives().CurrentLives(), c.lives);
        EXPECT_EQ(Lives().passedSeconds, c.passed);
        EXPECT_EQ(Anchor(), c.anchorAfter ? SecondsAgo(*c.anchorAfter) : 0);
        // The start writes both counts back, even where the key was absent or the stored maximum
        // was refused.
        EXPECT_EQ(Stored(LivesModel::kCurrentLivesKey), c.lives);
        EXPECT_EQ(Stored(LivesModel::kMaxLivesKey), Lives().MaxLives());
        if (c.logged) EXPECT_TRUE(Logged(c.logged));
    }
}

// A clock set back (or moved west across time zones) must not leave the lives stuck until
// the device clock passes the old anchor again.
TEST_F(LivesModelTest, AClockSetBackBehindTheAnchorRestartsThePeriodFromNow) {
    // Zero is the edge case, an anchor set at this very moment; the others lie an hour and 400
    // days ahead.
    for (const double ahead : {0.0, 3600.0, 400 * 86400.0}) {
        SCOPED_TRACE(ahead);
        Restart(5, 0, SecondsAgo(-ahead));
        EXPECT_EQ(Lives().CurrentLives(), 0);
        EXPECT_EQ(Lives().passedSeconds, 0);
        EXPECT_EQ(Anchor(), Now());
        Tick(kPeriod);
        EXPECT_EQ(Lives().CurrentLives(), 1) << "a life half an hour later";
    }

    // The same with the time zone moved back two hours since the last run.
    Restart(5, 1, SecondsAgo(600));
    // Local time falls back by 7200 seconds, so an anchor 600 seconds old now lies 6600 seconds
    // ahead. The offset changes before the model is first accessed, so the start itself meets it.
    clock->SetUtcOffset(-2 * 3600);
    EXPECT_EQ(Lives().passedSeconds, 0);
    EXPECT_EQ(Anchor(), Now());
}

TEST_F(LivesModelTest, EachWholePeriodOfTicksGivesALifeUntilFull) {
    Restart(5, 3, SecondsAgo(kPeriod - 2));
    const Ticks anchor = Anchor();
    Tick(1);
    EXPECT_EQ(Lives().passedSeconds, kPeriod - 1);
    EXPECT_EQ(Lives().CurrentLives(), 3);
    Tick(1);
    EXPECT_EQ(Lives().CurrentLives(), 4);
    EXPECT_EQ(Lives().passedSeconds, 0);
    // The anchor began 1798 seconds back and the clock has not moved, so it now lies 2 seconds
    // ahead of it. Setting it to the current time instead would fail here.
    EXPECT_EQ(Anchor(), anchor + kPeriod * kTicksPerSecond) << "the anchor moves on by the period";
    Tick(kPeriod);
    EXPECT_EQ(Lives().CurrentLives(), 5);
    EXPECT_EQ(Lives().passedSeconds, -1);
    EXPECT_EQ(Anchor(), 0);
    Tick(kPeriod);
    EXPECT_EQ(Lives().CurrentLives(), 5) << "full lives do not count";
}

TEST_F(LivesModelTest, ALifeIsTakenOnlyWhenThereIsOneAndStartsThePeriodWhenNoneRuns) {
    Restart({}, {}, {});
    EXPECT_TRUE(Lives().SubtracALife());
    EXPECT_EQ(Lives().CurrentLives(), 4);
    EXPECT_EQ(Anchor(), Now());
    EXPECT_EQ(Lives().passedSeconds, 0);

    // Clock and ticks move by the same 600 seconds, because the age of the anchor is measured on
    // the one and passedSeconds on the other.
    clock->Advance(600);
    Tick(600);
    EXPECT_TRUE(Lives().SubtracALife());
    EXPECT_EQ(Lives().CurrentLives(), 3);
    EXPECT_EQ(Anchor(), SecondsAgo(600)) << "a running period keeps its anchor";
    EXPECT_EQ(Lives().passedSeconds, 600);

    Lives().AddUnlimitedLivesTime(3600);
    EXPECT_TRUE(Lives().SubtracALife()) << "unlimited lives do not spare the life";
    EXPECT_EQ(Lives().CurrentLives(), 2);

    // With no life to take, the call reports false and leaves the running period as it was.
    Restart(5, 0, SecondsAgo(10));
    EXPECT_FALSE(Lives().SubtracALife());
    EXPECT_EQ(Lives().CurrentLives(), 0);
    EXPECT_EQ(Anchor(), SecondsAgo(10));
}

TEST_F(LivesModelTest, GrantsStopAtTheMaximumAndEndThePeriod) {
    Restart(5, 1, SecondsAgo(60));
    Lives().AddLives(1);
    EXPECT_EQ(Lives().CurrentLives(), 2);
    EXPECT_EQ(Anchor(), SecondsAgo(60)) << "below the maximum the period goes on";
    // 2 + 10 would be 12; the grant is cut to the maximum of 5, and with nothing left to grow back
    // the period ends.
    Lives().AddLives(10);
    EXPECT_EQ(Lives().CurrentLives(), 5);
    EXPECT_EQ(Anchor(), 0);
    EXPECT_EQ(Lives().passedSeconds, -1);

    // Grants out of all measure neither wrap round nor leave lives that never grow back.
    Lives().AddLives(std::numeric_limits<int>::max());
    EXPECT_EQ(Lives().CurrentLives(), 5);
    // 5 - 9 would be -4; the count is held at 0, and a new period starts so that lives can return.
    Lives().AddLives(-9);
    EXPECT_EQ(Lives().CurrentLives(), 0);
    EXPECT_EQ(Anchor(), Now());
}

TEST_F(LivesModelTest, TheMaximumRisesToEightAndFillsTheLivesWithoutAStaleAnchor) {
    Restart(5, 3, SecondsAgo(1500));
    // The fourth call finds the maximum already at 8 and changes nothing.
    for (const int expected : {6, 7, 8, 8}) {
        Lives().AddMaxLives();
        EXPECT_EQ(Lives().MaxLives(), expected);
        EXPECT_EQ(Lives().CurrentLives(), expected);
    }
    EXPECT_EQ(Stored(LivesModel::kMaxLivesKey), 8);
    EXPECT_EQ(Anchor(), 0);

    // The life lost next grows back a whole period after the loss, not after the old anchor.
    clock->Advance(60);
    // By the old anchor 1560 seconds would already have gone, and the lost life would be back
    // after 240. With a new anchor the whole 1800 are needed.
    Lives().SubtracALife();
    EXPECT_EQ(Anchor(), Now());
    Tick(kPeriod - 1);
    EXPECT_EQ(Lives().CurrentLives(), 7);
    Tick(1);
    EXPECT_EQ(Lives().CurrentLives(), 8);
}

TEST_F(LivesModelTest, SettingTheCountOrTheMaximumKeepsLivesGrowingBackUpToIt) {
    Restart({}, {}, {});
    // Going from full to 0 leaves lives to grow back, so setting the count has to start a period,
    // just as losing a life does.
    Lives().SetCurrentLives(0);
    EXPECT_EQ(Anchor(), Now());
    Tick(kPeriod);
    EXPECT_EQ(Lives().CurrentLives(), 1);
    Lives().SetCurrentLives(9);
    EXPECT_EQ(Lives().CurrentLives(), 5) << "never past the maximum";
    EXPECT_EQ(Anchor(), 0);

    Lives().SetMaxLives(6);
    EXPECT_EQ(Anchor(), Now()) << "a higher maximum leaves a life to grow back";
    Tick(kPeriod);
    EXPECT_EQ(Lives().CurrentLives(), 6);
    // Lowering the maximum takes the current count down with it, from 6 to 5.
    Lives().SetMaxLives(5);
    EXPECT_EQ(Lives().CurrentLives(), 5);
}

TEST_F(LivesModelTest, UnlimitedLivesExtendARunningPeriodOrStartAfreshAfterItEnds) {
    Restart({}, {}, {});
    EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 0);
    Lives().AddUnlimitedLivesTime(86400);
    // The second day is added to the end of the first, not to the current time, which would leave
    // only one day.
    Lives().AddUnlimitedLivesTime(86400);
    EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 2 * 86400);
    clock->Advance(2 * 86400 - 0.5);
    EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 0) << "less than a second left counts as none";
    // This passes the last half second and then a whole day. Adding a day to the old end would
    // give exactly the present moment, so the purchase would be worth nothing.
    clock->Advance(86400.5);
    Lives().AddUnlimitedLivesTime(86400);
    EXPECT_EQ(Lives().GetUnlimitedEndTime(), Now() + 86400 * kTicksPerSecond) << "counted from the purchase";
}

TEST_F(LivesModelTest, BonusLivesAreAStockOfTheirOwn) {
    Restart({}, {}, {});
    EXPECT_EQ(Lives().RewardLivesCount(), 0);
    // Bonus lives have their own key, and filling that stock leaves the 5 current lives alone.
    Lives().SetRewardLivesCount(2);
    EXPECT_EQ(Stored(LivesModel::kRewardLivesKey), 2);
    EXPECT_EQ(Lives().CurrentLives(), 5);
}

} // namespace
