// The two coin deliveries: bought once, collected once a day of server time, thirty times.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Prefs.h"
#include "game/shop/BaseDelibery.h"
#include "game/shop/PremiumDelibery.h"
#include "game/shop/UIDailyDelivery.h"

namespace {

constexpr double kDay = 86400;

// Moves the clock by hand, so days pass without running frames. Server time counts as missing
// until a test calls ServerTime.
class DeliveryTest : public qvtest::ShopFixture {
protected:
    void ServerTime() { Clock().isNetworkTimeReady = true; }
    void Later(double seconds) { Clock().dateTime = Clock().dateTime.AddSeconds(seconds); }
    // The model comes back by value, yet a collect made through one copy shows in the next, so its
    // state is kept outside the object.
    static DeliveryModel Daily() { return BaseDelibery::Model(); }
};

TEST_F(DeliveryTest, ThePurchasePaysTheFirstCoinsAndStartsTheCountdown) {
    ServerTime();
    Buy(InAppPurchaseItem::daily_delivery);
    EXPECT_EQ(CoinsGained(), 300);
    EXPECT_TRUE(Daily().HasBought());
    // Thirty collects of 100 are still to come, on top of the 300 paid at once.
    EXPECT_EQ(Daily().LeftCoins(), 3000);
    EXPECT_NEAR(Daily().SecondsToNextCollect(), kDay, 1);
    Buy(InAppPurchaseItem::premium_delibery);
    EXPECT_EQ(PremiumDelibery::Model().LeftCoins(), 9000);
}

TEST_F(DeliveryTest, ACollectIsDueAtExactlyOneDayAndRestartsTheDay) {
    ServerTime();
    Buy(InAppPurchaseItem::daily_delivery);
    Later(kDay - 1);
    EXPECT_FALSE(Daily().Collect());
    // Brings the total to exactly 86400 seconds. The refused try a second earlier must not have
    // restarted the day.
    Later(1);
    EXPECT_TRUE(Daily().IsDue());
    Later(6 * 3600); // 30 hours after the purchase
    EXPECT_TRUE(Daily().Collect());
    // The purchase's 300 plus one collect of 100. The six extra hours earn nothing.
    EXPECT_EQ(CoinsGained(), 400);
    EXPECT_EQ(Daily().GetCollectTimes(), 1);
    EXPECT_NEAR(Daily().SecondsToNextCollect(), kDay, 1) << "a day after the collect, not 18 hours";
    EXPECT_FALSE(Daily().Collect()) << "once a day";
}

TEST_F(DeliveryTest, TheThirtiethCollectEndsTheDelivery) {
    ServerTime();
    Buy(InAppPurchaseItem::daily_delivery);
    for (int i = 0; i < 30; ++i) {
        Later(kDay);
        ASSERT_TRUE(Daily().Collect()) << "collect " << i + 1;
    }
    EXPECT_EQ(CoinsGained(), 300 + 30 * 100);
    // The thirtieth collect clears the purchase and the collect count together, so the delivery
    // can start afresh.
    EXPECT_FALSE(Daily().HasBought());
    EXPECT_EQ(Daily().GetCollectTimes(), 0);
    Later(kDay);
    EXPECT_FALSE(Daily().Collect());
}

TEST_F(DeliveryTest, NoCollectBeforeServerTime) {
    Buy(InAppPurchaseItem::daily_delivery);
    Later(40 * kDay); // the device clock moved on by hand
    EXPECT_FALSE(Daily().Collect());
    // The purchase pays its 300 even without server time; only collecting has to wait for it.
    EXPECT_EQ(CoinsGained(), 300);
    EXPECT_TRUE(Logged("no server time yet"));
}

TEST_F(DeliveryTest, ARunningDeliveryCannotBeBoughtAgain) {
    ServerTime();
    Buy(InAppPurchaseItem::daily_delivery);
    Later(kDay);
    // Collecting first brings the count to 1, so a second purchase that restarted the delivery
    // would show up as 0 below.
    ASSERT_TRUE(Daily().Collect());
    auto* panel = Open<UIDailyDelivery>(UIPanelType::UIDailyDelivery);
    ASSERT_NE(panel, nullptr);
    host->codes.clear();
    panel->OnButtonBuyTaped();
    EXPECT_TRUE(host->codes.empty()) << "the running delivery is not asked for";
    // A report that still arrives does not restamp it.
    const std::string stamp = engine::Prefs::Get().GetString("d_delibery_collect_time");
    // Calls the model directly, bypassing the panel's button, so the model itself has to refuse.
    EXPECT_FALSE(Daily().Buy());
    EXPECT_EQ(engine::Prefs::Get().GetString("d_delibery_collect_time"), stamp);
    EXPECT_EQ(Daily().GetCollectTimes(), 1);
}

} // namespace
