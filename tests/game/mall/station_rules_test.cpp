/*
 * Checks the mall's rules as plain numbers, without building the mall: cycle and trip times, gift
 * chance, pay-in multiplier, upgrade offers, and the opening of floors. The timing and offer tests
 * call static functions and compare the result with worked values. The floor tests share saved
 * state through DataManager, so the order of their calls matters. There a barrier's status runs
 * from 0 (not shown) through 1 (standing) and 2 (paid, waiting) to 3 (removed), and paying or
 * skipping from the wrong status is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/mall/simulation/CashToStatusBarController.h"
#include "game/mall/simulation/ClerkCycle.h"
#include "game/mall/simulation/CoinFlyIn.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/ElevatorTrip.h"
#include "game/mall/simulation/FloorOpening.h"
#include "game/mall/simulation/Porter.h"
#include "game/mall/simulation/StoreQuickUpgrade.h"
#include "support/GameFixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected seconds fit (8 + level / 100) / speed: level 400 at speed 2 gives 12 / 2 = 6, and
// level 799 gives 15.99 / 2 = 7.995.
TEST(StationTimings, ClerkWorkAndWalkFollowLevelAndSpeed) {
    struct Case {
        int level;
        float speed, seconds;
    };
    const Case cases[] = {{0, 2, 4}, {400, 2, 6}, {799, 2, 7.995f}, {0, 1.5f, 8 / 1.5f}};
    for (const Case& c : cases) EXPECT_NEAR(ClerkCycle::Time(c.level, c.speed), c.seconds, 1e-4) << c.level;
    // Zero, negative, tiny and non-finite speeds need not give a particular time, only a finite
    // one.
    for (const float bad : {0.0f, -3.0f, 0.001f, kNaN, std::numeric_limits<float>::infinity()})
        EXPECT_TRUE(std::isfinite(ClerkCycle::Time(0, bad))) << bad;
}

// The first argument is the drawn number, the second the level. The last winning draw is 14 at
// level 0 and 3 at level 799, so each pair tests both sides of its threshold.
TEST(StationTimings, GiftChanceFallsWithTheLevel) {
    EXPECT_TRUE(ClerkCycle::GiftDrawn(14, 0));
    EXPECT_FALSE(ClerkCycle::GiftDrawn(15, 0));
    EXPECT_TRUE(ClerkCycle::GiftDrawn(3, 799));
    EXPECT_FALSE(ClerkCycle::GiftDrawn(4, 799));
}

TEST(StationTimings, CarTripsPauseAndStay) {
    EXPECT_FLOAT_EQ(ElevatorTrip::FloorTime(2), 0.5f);
    EXPECT_FLOAT_EQ(ElevatorTrip::Pause(4), 0.5f / 6);
    // The stay is the amount divided by the loading speed, 30 / 10 = 3 seconds.
    EXPECT_FLOAT_EQ(ElevatorTrip::Stay(30, 10), 3);
    EXPECT_TRUE(std::isfinite(ElevatorTrip::FloorTime(0)));
    EXPECT_TRUE(std::isfinite(ElevatorTrip::Stay(30, kNaN)));
    struct Case {
        float stay, speed;
    };
    // A stay under one second raises the speed to 1 / stay, so 0.8 gives 1.25. From one second on
    // the speed remains 1.
    for (const Case c : {Case{0.8f, 1.25f}, Case{3, 1}, Case{1, 1}})
        EXPECT_FLOAT_EQ(ElevatorTrip::MoneySpeed(c.stay), c.speed) << c.stay;
    // An empty fill sits at -151 and a full one at 0. A share above 1 is held at 0, so the fill
    // never rises past its frame.
    EXPECT_FLOAT_EQ(ElevatorTrip::FillHeight(0), -151);
    EXPECT_FLOAT_EQ(ElevatorTrip::FillHeight(1), 0);
    EXPECT_FLOAT_EQ(ElevatorTrip::FillHeight(2), 0);
}

TEST(StationTimings, PortersWalkTenUnitsAndPayWithTheMultiplier) {
    EXPECT_FLOAT_EQ(Porter::WalkTime(2), 5);
    EXPECT_TRUE(std::isfinite(Porter::WalkTime(0)));
    EXPECT_EQ(CashToStatusBarController::Payment(BigNum(100.0f), 3).GetString(), "300");
    // A multiplier below 1 does not shrink the payment: 0.5 still pays the full 100.
    EXPECT_EQ(CashToStatusBarController::Payment(BigNum(100.0f), 0.5f).GetString(), "100");
}

TEST(StationTimings, UpgradeArrowByAffordableLevels) {
    struct Case {
        int steps;
        const char* arrow;
    };
    // The arrow changes at 1, 10 and 50 affordable levels, so the cases sit on both sides of each
    // limit. Null stands for no arrow.
    const Case cases[] = {{0, nullptr}, {1, "up_arrow_1"}, {9, "up_arrow_1"}, {10, "up_arrow_2"},
                          {49, "up_arrow_2"}, {50, "up_arrow_3"}};
    for (const Case& c : cases) {
        const char* got = ElevatorController::ArrowFor(c.steps);
        EXPECT_STREQ(got ? got : "none", c.arrow ? c.arrow : "none") << c.steps;
    }
}

TEST(StationTimings, FlyingCoinsAreAtMostFifteen) {
    EXPECT_EQ(CoinFlyIn::FlyingCoins(2), 2);
    EXPECT_EQ(CoinFlyIn::FlyingCoins(16), 15);
}

// --- quick upgrade offers ------------------------------------------------------------------------

StoreQuickUpgrade::Input Offer(int level, int mode, const char* wallet, int gems) {
    StoreQuickUpgrade::Input in;
    in.level = level;
    in.mode = mode;
    in.wallet = BigNum(wallet);
    in.blueGems = gems;
    // Every level costs a flat 100 here, so n levels cost 100 x n before any cost factor and
    // expected prices can be worked out by hand.
    in.stepsCash = [](int n) { return BigNum(100.0f * static_cast<float>(n)); };
    return in;
}

TEST(StoreQuickUpgradeOffer, LevelsPricesAndGemsByMode) {
    struct Case {
        const char* what;
        StoreQuickUpgrade::Input in;
        int steps;
        const char* price;
        bool affordable, enoughGems;
    };
    // The factor scales the whole price: ten levels cost 1000, and 1000 x 0.2 = 200.
    StoreQuickUpgrade::Input boosted = Offer(10, 1, "1K", 10);
    boosted.costFactor = 0.2f;
    // In max mode both the count and the price come from the maxStep and maxSpendCash inputs. With
    // stepsCash the 37 levels would cost 3.70K, not the 4.57K expected below.
    StoreQuickUpgrade::Input max = Offer(10, 3, "1M", 100);
    max.maxStep = 37;
    max.maxSpendCash = BigNum("4.567K");
    // Modes 0 to 3 mean x1, x10, x50 and max. A fixed count is cut at level 799, so x10 from 795
    // offers 4. Max mode still offers one level when the wallet cannot pay for it, so that a price
    // can be shown.
    const Case cases[] = {
        {"x10 near the top", Offer(795, 1, "1K", 10), 4, "400", true, true},
        {"x50", Offer(0, 2, "1K", 10), 50, "5.00K", false, false},
        {"cost boost", boosted, 10, "200", true, true},
        {"max, nothing affordable", Offer(10, 3, "50", 10), 1, "100", false, true},
        {"max, as displayed", max, 37, "4.57K", true, true},
        {"four gems for ten levels", Offer(10, 1, "1M", 4), 10, "1.00K", true, false},
    };
    for (const Case& c : cases) {
        const StoreQuickUpgrade::Offer o = StoreQuickUpgrade::Compute(c.in);
        EXPECT_EQ(o.steps, c.steps) << c.what;
        // Both texts pass through BigNum, so the amounts are compared in one common format.
        EXPECT_EQ(BigNum(o.cashText).GetString(), BigNum(c.price).GetString()) << c.what;
        // Each level costs one gem, whatever the mode or the cost boost.
        EXPECT_EQ(o.gems, c.steps) << c.what;
        EXPECT_EQ(o.affordable, c.affordable) << c.what;
        EXPECT_EQ(o.enoughGems, c.enoughGems) << c.what;
    }
    EXPECT_TRUE(StoreQuickUpgrade::Compute(Offer(799, 0, "1M", 10)).atTop);
    EXPECT_EQ(StoreQuickUpgrade::Compute(Offer(799, 0, "1M", 10)).steps, 0);
}

// --- floors and barriers -------------------------------------------------------------------------

class FloorRulesTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The game clock stands still between frames; without it barrier waits would run on the
        // device clock and a loaded machine would see them shrink between two reads.
        TimeManager::CreatTimeManager();
        DataManager::Instance();
    }
    static DataManager& Data() { return DataManager::Instance(); }
};

// Floors count from 0, so barriers 0 to 4 stand on floors 5, 10, 15, 20 and 25. Floor 0 has none,
// although it divides by five.
TEST_F(FloorRulesTest, BarriersStandOnEveryFifthFloor) {
    for (int floor : {0, 4, 6, 29}) EXPECT_EQ(FloorOpening::BarrierOf(floor), -1) << floor;
    for (int b = 0; b < 5; ++b) EXPECT_EQ(FloorOpening::BarrierOf(5 * (b + 1)), b);
}

TEST_F(FloorRulesTest, OnlyTheNextFloorOpensAndNotUnderAStandingBarrier) {
    EXPECT_TRUE(FloorOpening::CanOpen(0, 0));
    EXPECT_FALSE(FloorOpening::CanOpen(1, 0));
    int open = 0;
    // RecordOpen returns the new number of open floors, which is also the index of the only floor
    // that may open next.
    for (int f = 0; f < 5; ++f) open = FloorOpening::RecordOpen(f);
    EXPECT_EQ(open, 5);
    EXPECT_FALSE(FloorOpening::CanOpen(3, open)) << "already open";
    EXPECT_EQ(Data().GetBarrierStatus(0), 1) << "opening floor 4 raises the barrier on floor 5";
    EXPECT_FALSE(FloorOpening::CanOpen(5, open));
    // The cash is given only now, after the barrier stands. Paying starts the wait and does not
    // yet free the floor.
    Data().ChangeCash(0, BigNum("1B"));
    ASSERT_TRUE(FloorOpening::PayBarrier(0));
    EXPECT_FALSE(FloorOpening::CanOpen(5, open)) << "still waiting";
    EXPECT_FALSE(FloorOpening::PayBarrier(0)) << "paid once";
    Data().ChangeCoinsCount(100);
    ASSERT_TRUE(FloorOpening::SkipBarrier(0));
    // No game time has passed since the payment, so the skip costs barrier 0's full 59 coins.
    EXPECT_EQ(Data().GetCoinsCount(), 100 - 59);
    EXPECT_FALSE(FloorOpening::SkipBarrier(0)) << "skipped once";
    EXPECT_TRUE(FloorOpening::CanOpen(5, open));
    EXPECT_EQ(Data().GetBarrierStatus(1), 0);
}

TEST_F(FloorRulesTest, ABarrierIsPaidOnlyWhileItStandsAndWithCash) {
    EXPECT_FALSE(FloorOpening::PayBarrier(2)) << "not shown yet";
    // The status is set by hand to avoid opening all the floors below barrier 2. A refused payment
    // must leave it at 1.
    Data().SetBarrierStatus(2, 1);
    EXPECT_FALSE(FloorOpening::PayBarrier(2)) << "no cash";
    EXPECT_EQ(Data().GetBarrierStatus(2), 1);
    EXPECT_FALSE(FloorOpening::SkipBarrier(2)) << "not waiting";
    Data().ChangeCash(0, BigNum("1ae"));
    EXPECT_TRUE(FloorOpening::PayBarrier(2));
    EXPECT_EQ(Data().GetBarrierStatus(2), 2);
    // Barrier 2 makes the player wait one day, 86400 seconds.
    EXPECT_NEAR(Data().GetUnblockLeftTime(2), 86400, 1);
}

TEST_F(FloorRulesTest, SkippingCostsTheShareOfTheWaitLeft) {
    for (int b = 0; b < 5; ++b) {
        Data().SetBarrierStatus(b, 2);
        Data().StartUnblockTime(b);
        EXPECT_EQ(FloorOpening::SkipCoins(b), FloorOpening::timeCoins[static_cast<size_t>(b)]) << b;
    }
    // Barrier 0 waits one hour. After 30 minutes half of its 59 coins are due, 29.5 cut to 29, and
    // after another 30 nothing is.
    Data().SubtractUnblockTime30m(0);
    EXPECT_EQ(FloorOpening::SkipCoins(0), 29);
    Data().SubtractUnblockTime30m(0);
    EXPECT_EQ(FloorOpening::SkipCoins(0), 0);
    // Settling removes a barrier only when its wait has run out. Barrier 1 still has its full
    // wait, so it is refused.
    EXPECT_TRUE(FloorOpening::SettleBarrier(0));
    EXPECT_EQ(Data().GetBarrierStatus(0), 3);
    EXPECT_FALSE(FloorOpening::SettleBarrier(1)) << "still waiting";
}

TEST_F(FloorRulesTest, CoinPricesOutsideTenToTenThousandAreNotOffered) {
    struct Case {
        int floor;
        const char* income;
        std::optional<int> coins;
    };
    // q = price / (income x 140); floor 1 costs 1K, floor 3 600K.
    const Case cases[] = {
        {1, "0", std::nullopt},                 // no income yet: a million times the price
        {1, "0.7142857", 10},                   // 1000 / 100
        {1, "0.7153", std::nullopt},            // 9.98
        {3, "0.4285714", std::nullopt},         // exactly ten thousand
        {3, "1.714286", 2000},                  // 2,500 is charged as its whole thousands
    };
    // Ten itself is offered and ten thousand is not. For floor 1, 0.7142857 x 140 = 100 and 1000 /
    // 100 = 10, which just passes.
    for (const Case& c : cases) EXPECT_EQ(FloorOpening::CoinPrice(c.floor, BigNum(c.income)), c.coins) << c.income;
}

} // namespace
