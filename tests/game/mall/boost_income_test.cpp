/*
 * Checks how running boosts raise income, and how the store behind them counts items and runs
 * timers. The first two tests are plain arithmetic over tables of boost states built by With. The
 * fixture tests go through stored state instead: an item is granted, its use takes it and sets the
 * timer of its kind, and the clock is moved by hand in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/BoostIncome.h"
#include "game/mall/management/BoosterDataManager.h"
#include "support/GameFixture.h"

namespace {

using T = BOOSTER_TYPE;
using D = BOOSTER_TIME;

// The kind's enum value is the index into left, and the values are seconds still to run.
BoostIncome::Boosts With(std::initializer_list<std::pair<T, double>> running, double ad = 0) {
    BoostIncome::Boosts b;
    for (auto [type, left] : running) b.left[static_cast<size_t>(type)] = left;
    b.adLeft = ad;
    return b;
}

// Factors of running kinds are added, the offer joins the sum as 2, and an empty sum counts as 1;
// a running ad boost then multiplies the result. With 4x, the offer and an ad factor of 3.13 that
// is (4 + 2) * 3.13 = 18.78.
TEST(BoostIncomeRules, Multiplier) {
    struct Case { const char* what; BoostIncome::Boosts boosts; bool offer; float adFactor; float total; };
    const Case cases[] = {
        {"nothing", With({}), false, 2, 1},
        {"2x and 10x add", With({{T::BOOSTER_2X, 5}, {T::BOOSTER_10X, 9}}), false, 2, 12},
        {"offer alone", With({}), true, 2, 2},
        {"offer adds 2 to a 2x", With({{T::BOOSTER_2X, 5}}), true, 2, 4},
        {"ad boost alone", With({}, 30), false, 2, 2},
        {"ad boost doubles a 2x", With({{T::BOOSTER_2X, 5}}, 30), false, 2, 4},
        {"a stronger ad boost multiplies the sum", With({{T::BOOSTER_4X, 5}}, 30), true, 3.13f, 6 * 3.13f},
        {"ended kinds count nothing", With({{T::BOOSTER_500X, 0}}), false, 2, 1},
    };
    for (const Case& c : cases) {
        BoostIncome::Boosts b = c.boosts;
        b.incomeOffer = c.offer;
        b.adFactor = c.adFactor;
        EXPECT_FLOAT_EQ(BoostIncome::Multiplier(b), c.total) << c.what;
    }
}

// With a timed kind running, only its own seconds pay, capped at the time away; without one the
// whole absence pays at the plain rate. At 100 a second, 10x for 600 s gives 600K, and an ad boost
// over 300 of them gives 300 * 1000 + 300 * 2000 = 900K.
TEST(BoostIncomeRules, OfflineEarnings) {
    struct Case {
        const char* what;
        BoostIncome::Boosts boosts;
        bool idleOffer;
        float seconds;
        const char* earned;
        const char* rate = "100";
    };
    const Case cases[] = {
        {"plain hour", With({}), false, 3600, "360K"},
        {"idle offer doubles", With({}), true, 3600, "720K"},
        {"only boosted seconds count", With({{T::BOOSTER_10X, 600}}), false, 3600, "600K"},
        {"ad boost doubles the boosted seconds it overlaps", With({{T::BOOSTER_10X, 600}}, 300), false, 3600, "900K"},
        {"a boost longer than the time away", With({{T::BOOSTER_2X, 7200}}), false, 3600, "720K"},
        {"ad boost alone changes nothing", With({}, 3000), false, 3600, "360K"},
        {"two kinds each count their own seconds", With({{T::BOOSTER_2X, 100}, {T::BOOSTER_5X, 200}}), false, 3600, "120K"},
        {"nothing away", With({{T::BOOSTER_2X, 100}}), false, 0, "0"},
        {"a week", With({}), true, 604800, "121M"},
        {"a rate in thousands without boosts", With({}), false, 10800, "16.2M", "1.5K"},
        {"a rate in thousands with a boost", With({{T::BOOSTER_4X, 60}}), false, 10800, "360K", "1.5K"},
    };
    for (const Case& c : cases) {
        BoostIncome::Boosts b = c.boosts;
        b.idleOffer = c.idleOffer;
        // The display text is rounded, so the week's 604800 * 100 * 2 = 120.96M reads as 121M.
        EXPECT_EQ(BoostIncome::Earned(BigNum(c.rate), c.seconds, b).GetStringForShow(), c.earned) << c.what;
    }
}

class BoostTimerTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TimeManager::CreatTimeManager();
    }
    static BoosterDataManager& Store() { return BoosterDataManager::Instance(); }
    static void Advance(double seconds) {
        TimeManager& clock = *TimeManager::Instance();
        clock.dateTime = clock.dateTime.AddSeconds(seconds);
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    static void Grant(T type, D time, int n = 1) { ASSERT_TRUE(Store().ChangeBooster(type, n, time)); }
};

// A use adds its length to what is left, or starts from zero once the timer has ended: 43200 - 200
// + 3600 = 46600. With the clock behind the start no time counts as elapsed, so the set-back case
// gives 3600 + 300 = 3900.
TEST_F(BoostTimerTest, UsesStartLengthenAndRestartTheKindsTimer) {
    struct Step { double advance; T type; D time; double left; };
    struct Case { const char* what; std::vector<Step> steps; };
    const Case cases[] = {
        {"two one-hour uses make one timer", {{0, T::BOOSTER_2X, D::BOOSTER_TIME_1H, 3600}, {0, T::BOOSTER_2X, D::BOOSTER_TIME_1H, 7200}}},
        {"an hour more on a running 12 hours", {{0, T::BOOSTER_4X, D::BOOSTER_TIME_12H, 43200}, {200, T::BOOSTER_4X, D::BOOSTER_TIME_1H, 46600}}},
        {"a timer ended long ago starts afresh", {{0, T::BOOSTER_10X, D::BOOSTER_TIME_5M, 300}, {90000, T::BOOSTER_10X, D::BOOSTER_TIME_10M, 600}}},
        {"a clock set back leaves no more than the length", {{0, T::BOOSTER_50X, D::BOOSTER_TIME_1H, 3600}, {-86400, T::BOOSTER_50X, D::BOOSTER_TIME_5M, 3900}}},
    };
    for (const Case& c : cases) {
        FreshProcess();
        // Advance dereferences the clock, so it is created again before the first step of each
        // case.
        TimeManager::CreatTimeManager();
        for (const Step& s : c.steps) {
            Advance(s.advance);
            Grant(s.type, s.time);
            EXPECT_TRUE(Store().UseBooster(s.type, s.time)) << c.what;
            EXPECT_NEAR(Store().GetBoosterLeftTime(s.type), s.left, 1e-3) << c.what;
            EXPECT_EQ(Store().GetBoosterCount(s.type, s.time), 0) << c.what;
        }
    }
}

TEST_F(BoostTimerTest, ClockSetBackBeforeTheStartNeverShowsMoreThanTheLength) {
    Grant(T::BOOSTER_20X, D::BOOSTER_TIME_10M);
    Store().UseBooster(T::BOOSTER_20X, D::BOOSTER_TIME_10M);
    Advance(-30 * 86400.0);
    EXPECT_NEAR(Store().GetBoosterLeftTime(T::BOOSTER_20X), 600, 1e-3);
    // Together with the step back this lands 601 s after the use, one second past the ten minutes.
    Advance(30 * 86400.0 + 601);
    EXPECT_EQ(Store().GetBoosterLeftTime(T::BOOSTER_20X), 0);
}

TEST_F(BoostTimerTest, AUseTakesTheItemFirstAndNothingFollowsWithoutIt) {
    EXPECT_FALSE(Store().UseBooster(T::BOOSTER_2X, D::BOOSTER_TIME_1H));
    EXPECT_EQ(Store().GetBoosterLeftTime(T::BOOSTER_2X), 0);
    EXPECT_EQ(Store().GetBoosterCount(T::BOOSTER_2X, D::BOOSTER_TIME_1H), 0);
    EXPECT_FALSE(Store().ChangeBooster(T::BOOSTER_2X, -1, D::BOOSTER_TIME_1H));

    DataManager& data = DataManager::Instance();
    // The unrounded text is compared, since the display form could hide a small payment.
    const std::string before = data.GetCash(data.GetCurrentCashType()).GetRealString();
    EXPECT_FALSE(Store().UseCashItem(T::BOOSTER_CASH30M, BigNum("36M")));
    EXPECT_EQ(data.GetCash(data.GetCurrentCashType()).GetRealString(), before);
    Grant(T::BOOSTER_CASH30M, D::BOOSTER_TIME_NONE);
    EXPECT_TRUE(Store().UseCashItem(T::BOOSTER_CASH30M, BigNum("36M")));
    EXPECT_EQ(data.GetCash(data.GetCurrentCashType()).GetStringForShow(), "36M");
    EXPECT_FALSE(Store().UseCashItem(T::BOOSTER_CASH30M, BigNum("36M"))) << "one item pays once";
    EXPECT_FALSE(Store().UseBooster(T::BOOSTER_CASH1, D::BOOSTER_TIME_NONE)) << "cash items run no timer";
}

TEST_F(BoostTimerTest, CountsAreStoredUnderTheirKeysAndRefuseOverflow) {
    Grant(T::BOOSTER_CASH30M, D::BOOSTER_TIME_NONE, 3);
    EXPECT_EQ(engine::Prefs::Get().GetInt("booser_count_BOOSTER_CASH30M_BOOSTER_TIME_NONE"), 3);
    Grant(T::BOOSTER_2X, D::BOOSTER_TIME_1H, INT_MAX);
    // At INT_MAX one more item has to be refused, as the sum would overflow an int.
    EXPECT_FALSE(Store().ChangeBooster(T::BOOSTER_2X, 1, D::BOOSTER_TIME_1H));
    Store().UseBooster(T::BOOSTER_2X, D::BOOSTER_TIME_1H);
    EXPECT_NE(engine::Prefs::Get().GetString("b_start_time_BOOSTER_2X", "0"), "0");
    // The length is stored as text in ticks of 100 ns: 3600 * 10000000 = 36000000000, too large
    // for 32 bits, hence the LL.
    EXPECT_EQ(engine::Prefs::Get().GetString("b_total_time_BOOSTER_2X"), std::to_string(3600LL * 10000000));
}

} // namespace
