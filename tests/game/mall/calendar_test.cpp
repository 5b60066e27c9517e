/*
 * Checks the daily reward calendar: one claim per day, rewards taken in list order, and a return
 * to the first after the thirtieth. The model tests move the clock by hand and call Claim; the
 * panel test taps the collect button and looks at the marks on the days. The position in the list
 * is stored, so tests can also set it directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/MallCalendarModel.h"
#include "game/mall/management/UIDailyLogin.h"
#include "support/GameFixture.h"

namespace {

using D = MallCalendarModel::DailyRewardType;
constexpr double kDay = 86400;

class CalendarTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TimeManager::CreatTimeManager();
        DataManager::Instance();
    }
    static void Advance(double seconds) {
        TimeManager& clock = *TimeManager::Instance();
        clock.dateTime = clock.dateTime.AddTicks(engine::SecondsToTicks(seconds));
    }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
};

TEST_F(CalendarTest, OneClaimPerDayAlongTheListWrappingAfterDayThirty) {
    const int coins = Coins();
    EXPECT_EQ(MallCalendarModel::Claim(), D::Coins20) << "a new player claims at once";
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_FALSE(MallCalendarModel::Claim());
    // One second short of a full day after the claim is still too early.
    Advance(kDay - 1);
    EXPECT_FALSE(MallCalendarModel::Claim());
    Advance(5 * kDay);
    // Five more days pass, yet the position moves by one claim only, so the second reward follows
    // the first.
    EXPECT_EQ(MallCalendarModel::Claim(), D::Coins45) << "days missed are not skipped";
    for (int day = 2; day < 30; ++day) {
        Advance(kDay);
        ASSERT_EQ(MallCalendarModel::Claim(), MallCalendarModel::kRewards[static_cast<size_t>(day)]) << "day " << day + 1;
    }
    EXPECT_EQ(engine::Prefs::Get().GetInt("curIndex"), 0);
    // These totals sum the whole list, so a reward that was returned but not granted would show up
    // here.
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Legendary), 1);
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Rare), 5);
    EXPECT_EQ(engine::Prefs::Get().GetInt("reseach_gearGreen"), 5);
    EXPECT_EQ(engine::Prefs::Get().GetInt("booser_count_BOOSTER_2X_BOOSTER_TIME_1H"), 3);
    Advance(kDay);
    EXPECT_EQ(MallCalendarModel::Claim(), D::Coins20);
}

// With the clock three days behind the last claim, waiting for it to catch up would lock the
// player out, so the claim is allowed at once. Index 44 lies beyond the thirty entries and falls
// back to the first.
TEST_F(CalendarTest, AClaimStampedAfterTheClockCountsAsClaimable) {
    MallCalendarModel::Claim();
    Advance(-3 * kDay);
    EXPECT_EQ(MallCalendarModel::Claim(), D::Coins45);
    engine::Prefs::Get().SetInt("curIndex", 44);
    Advance(kDay);
    EXPECT_EQ(MallCalendarModel::Claim(), D::Coins20) << "a day out of the list reads as day 1";
}

TEST_F(CalendarTest, PanelGreysTheClaimedDayAndLightsNoneUntilEnteredAgain) {
    UIDailyLogin::Register();
    // The UI root is created by name before the panel is opened.
    engine::GameObject::Create(UIManager::kRootName);
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    Frames(1);
    UIDailyLogin& panel = *UIDailyLogin::Instance();
    EXPECT_TRUE(panel.dayLightYello[0].Get()->activeSelf());
    EXPECT_TRUE(panel.buttonCollect.Get()->interactable());
    panel.OnButtonCollectTaped();
    EXPECT_TRUE(panel.dayGray[0].Get()->activeSelf());
    EXPECT_TRUE(panel.dayOk[0].Get()->activeSelf());
    EXPECT_FALSE(panel.dayLightYello[0].Get()->activeSelf());
    EXPECT_FALSE(panel.dayLightYello[1].Get()->activeSelf());
    EXPECT_FALSE(panel.buttonCollect.Get()->interactable());
    const int coins = Coins();
    // The handler is called directly and so gets past the disabled button; it has to refuse the
    // second claim itself.
    panel.OnButtonCollectTaped();
    EXPECT_EQ(Coins(), coins) << "a second tap pays nothing";
}

} // namespace
