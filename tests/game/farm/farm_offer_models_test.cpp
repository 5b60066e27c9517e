/*
 * Checks the farm's timed offers at model level, with no panel open: bee packs, the daily login
 * and the rain that doubles the mall income. A case puts a model into a known state through its
 * own call or by writing its stored end time, moves the fixture's clock, and reads the seconds
 * left back. Those readings share a convention that the cases pin down: a positive number is time
 * to go, and -1 means ended or not available. The models are reached through Instance() and keep
 * their end times in prefs, so cases that need a clean start delete the key first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/TickPrefs.h"
#include "game/app/UISuccessful.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/farm/AllPacksModel.h"
#include "game/farm/BeePack.h"
#include "game/farm/DailyLoginFarmModel.h"
#include "game/farm/PickItemModel.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/SickleItemModel.h"
#include "game/farm/VideoDoubleModelFarm.h"
#include "game/mall/management/BOOSTER_TIME.h"
#include "game/mall/management/BoostIncome.h"
#include "game/mall/management/BoosterDataManager.h"
#include "FarmOfferFixture.h"

namespace {

constexpr int kHour = 3600;

class FarmOfferModelsTest : public qvtest::FarmOfferFixture {};

// ---- packs

TEST_F(FarmOfferModelsTest, PackOffersRunTwoHoursAndStackWhileRunning) {
    AllPacksModel& packs = AllPacksModel::Instance();
    // A pack whose offer never started reads 0, while an ended one reads -1 further down.
    // ShortestRunningLeft has no such difference and gives -1 whenever nothing runs.
    for (int i = 0; i < kAllPackCount; ++i) EXPECT_EQ(packs.GetPackLeftTime(static_cast<AllPackType>(i)), 0);
    EXPECT_EQ(packs.ShortestRunningLeft(), -1);

    const AllPackType mid = AllPackType::MidBeePack;
    packs.AdPackTime(mid); // 12:00 -> 14:00
    EXPECT_EQ(packs.GetPackLeftTime(mid), 2 * kHour);
    // At 12:30 the offer still runs to 14:00. The second call adds its two hours to that end and
    // not to the present time, so 16:00 is 3 h 30 min away.
    Advance(30 * 60);
    packs.AdPackTime(mid); // running: 14:00 -> 16:00
    EXPECT_EQ(packs.GetPackLeftTime(mid), 3 * kHour + 30 * 60);
    // The clock lands exactly on the stored end, and that moment already counts as over: -1, not
    // 0.
    Advance(3.5 * kHour); // 16:00, the offer is over
    EXPECT_EQ(packs.GetPackLeftTime(mid), -1);
    packs.AdPackTime(mid);
    EXPECT_EQ(packs.GetPackLeftTime(mid), 2 * kHour) << "an ended offer starts again from now";

    // The offer restarted above still has two hours stored, so these -1 results come from the
    // missing server time alone.
    Clock().isNetworkTimeReady = false;
    EXPECT_EQ(packs.GetPackLeftTime(mid), -1) << "no offer counts as running before the server time";
    EXPECT_EQ(packs.ShortestRunningLeft(), -1);
    EXPECT_EQ(packs.CheckAllPack(), -1);
}

TEST_F(FarmOfferModelsTest, TheShortestRunningOfferLeads) {
    AllPacksModel& packs = AllPacksModel::Instance();
    const engine::Ticks now = Clock().dateTime.ticks();
    // Writing the end times directly gives offers of 500 s and 200 s, which AdPackTime, with its
    // two-hour steps, would not produce.
    TickPrefs::Set(AllPacksModel::EndKey(AllPackType::BigBeePack), Clock().dateTime.AddSeconds(500).ticks());
    TickPrefs::Set(AllPacksModel::EndKey(AllPackType::SmallBeePack), Clock().dateTime.AddSeconds(200).ticks());
    // One tick in the past is enough to be ended. The -1 of this pack must not win as the smallest
    // value, so the answer is 200.
    TickPrefs::Set(AllPacksModel::EndKey(AllPackType::MidBeePack), now - 1); // ended
    EXPECT_EQ(packs.ShortestRunningLeft(), 200);
    EXPECT_EQ(packs.CheckAllPack(), -1) << "the home map offers no pack even while some run";
}

// ---- bee packs

TEST_F(FarmOfferModelsTest, ABoughtPackGrantsAllItHoldsAndConfirmsIt) {
    DataManager& data = DataManager::Instance();
    const int gems = data.GetGemsCount();
    // Starting from one pick shows the difference between adding and overwriting: 1 + 5 = 6.
    PickItemModel::Instance().SetCount(1);
    BeePack::NotifyUserHaveBought(2);
    EXPECT_EQ(data.GetGemsCount(), gems + 100);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Wild), 1);
    // The lives come as 1800 s without limit, the same 30 minutes the pack's text shows as "30m".
    // The tolerance of one second allows for rounding.
    EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 1800, 1);
    EXPECT_EQ(PickItemModel::Instance().Count(), 6) << "added to what was there";
    EXPECT_EQ(ShovelItemModel::Instance().Count(), 50);
    EXPECT_EQ(SickleItemModel::Instance().Count(), 5);
    EXPECT_EQ(UISuccessful::title, "You bought");
    EXPECT_EQ(UISuccessful::content, "Small bee pack");
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::StarterPack);

    // The valid indexes are 0 to 2, so -1 and 3 are the nearest misses on either side.
    for (int bad : {-1, 3}) BeePack::NotifyUserHaveBought(bad);
    EXPECT_EQ(data.GetGemsCount(), gems + 100) << "no pack, no grant";
    EXPECT_TRUE(Logged("Bee pack 3 does not exist"));
}

TEST_F(FarmOfferModelsTest, PackTextsShowLivesAsATimeAndPricesInDollars) {
    // The first argument picks the pack and the second the item in it. Item 2 is the lives,
    // written as a duration, while item 4 is a plain number.
    EXPECT_EQ(BeePack::ItemText(0, 2), "2h");
    EXPECT_EQ(BeePack::ItemText(1, 2), "1h");
    EXPECT_EQ(BeePack::ItemText(2, 2), "30m");
    EXPECT_EQ(BeePack::ItemText(0, 4), "200");
    EXPECT_EQ(BeePack::PriceText(39.99f), "$39.99");
    EXPECT_EQ(BeePack::PriceText(0.99f), "$0.99");
}

// ---- farm daily login

int BoostCount(BOOSTER_TYPE type) {
    // Counts the ten-minute boosters only, the length that the login texts below name.
    return BoosterDataManager::Instance().GetBoosterCount(type, BOOSTER_TIME::BOOSTER_TIME_10M);
}

TEST_F(FarmOfferModelsTest, TheNextClaimIsDueAtTheFirstMidnightAfterTheLast) {
    struct Case {
        int h, mi, s;
        int left;
    };
    // The wait is a day less the seconds already gone since midnight: 23:59:30 leaves 30, 00:00:05
    // leaves 86395 and noon leaves 43200.
    const Case cases[] = {{23, 59, 30, 30}, {0, 0, 5, 86400 - 5}, {12, 0, 0, 12 * kHour}};
    DailyLoginFarmModel& login = DailyLoginFarmModel::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.mi) + ":" + std::to_string(c.s));
        // Without this the second case would fail: the first leaves midnight of 11 March stored,
        // and at 00:00:05 on 10 March that is still ahead, so no claim would be due.
        engine::Prefs::Get().DeleteKey(DailyLoginFarmModel::kBonusTimeKey);
        SetClock(2026, 3, 10, c.h, c.mi, c.s);
        EXPECT_EQ(login.GetNextBonusTime(), 0) << "never claimed: due";
        ASSERT_TRUE(login.Claim());
        EXPECT_EQ(login.GetNextBonusTime(), c.left);
        Advance(c.left);
        EXPECT_EQ(login.GetNextBonusTime(), 0);
    }
    // The last claim stored midnight of 11 March, now 40 hours ahead. No claim can leave more than
    // a day to wait, and the model answers -1 instead of counting down.
    SetClock(2026, 3, 9, 8, 0, 0); // set back before the stored midnight
    EXPECT_EQ(login.GetNextBonusTime(), -1);
    // The stored midnight is long past here, so a claim would be due if nine open levels did not
    // keep the login closed.
    SetClock(2026, 3, 20, 8, 0, 0);
    OpenLevels(9);
    EXPECT_FALSE(login.IsValid());
    EXPECT_EQ(login.GetNextBonusTime(), -1);
    // Ten levels open the login again, which leaves the missing server time as the only reason for
    // the next -1.
    OpenLevels(10);
    Clock().isNetworkTimeReady = false;
    EXPECT_EQ(login.GetNextBonusTime(), -1);
}

TEST_F(FarmOfferModelsTest, SevenClaimsRunThroughTheBoostsAndStartAgain) {
    DailyLoginFarmModel& login = DailyLoginFarmModel::Instance();
    // Claims one to six give a single boost each and the seventh gives three. The eighth entry
    // repeats the first to show the round starting over.
    const std::vector<std::vector<BOOSTER_TYPE>> expected = {
        {BOOSTER_TYPE::BOOSTER_2X},  {BOOSTER_TYPE::BOOSTER_4X},  {BOOSTER_TYPE::BOOSTER_10X},
        {BOOSTER_TYPE::BOOSTER_20X}, {BOOSTER_TYPE::BOOSTER_50X}, {BOOSTER_TYPE::BOOSTER_100X},
        {BOOSTER_TYPE::BOOSTER_5X, BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TYPE::BOOSTER_100X},
        {BOOSTER_TYPE::BOOSTER_2X},
    };
    for (size_t day = 0; day < expected.size(); ++day) {
        SCOPED_TRACE("claim " + std::to_string(day + 1));
        std::vector<int> before(kTimedBoosterCount);
        // Every kind of boost is counted before and after, so a boost granted by mistake fails the
        // comparison as much as a missing one.
        for (int k = 0; k < kTimedBoosterCount; ++k) before[static_cast<size_t>(k)] = BoostCount(static_cast<BOOSTER_TYPE>(k));
        EXPECT_EQ(login.BonusIndex(), static_cast<int>(day % 7));
        ASSERT_TRUE(login.Claim());
        EXPECT_FALSE(login.Claim()) << "a second tap the same day grants nothing";
        std::vector<int> gained(kTimedBoosterCount);
        for (int k = 0; k < kTimedBoosterCount; ++k)
            gained[static_cast<size_t>(k)] = BoostCount(static_cast<BOOSTER_TYPE>(k)) - before[static_cast<size_t>(k)];
        std::vector<int> want(kTimedBoosterCount);
        for (BOOSTER_TYPE b : expected[day]) want[static_cast<size_t>(b)] += 1;
        EXPECT_EQ(gained, want);
        // After the claim this index still names the day just taken, for example 6 after the
        // seventh claim and 0 after the eighth.
        EXPECT_EQ(login.CurrentBonusInex(), static_cast<int>(day % 7));
        // The order follows the claims made and not the calendar: after the gap the next claim is
        // still the fourth, with index 3.
        Advance(day == 2 ? 4 * 86400 : 86400); // three days skipped after the third claim
    }
    EXPECT_EQ(DailyLoginFarmModel::ContentText(0), "2x income for 10M");
    EXPECT_EQ(DailyLoginFarmModel::ContentText(6), "5x income for 10M, 10x income for 10M, 100x income for 10M");
}

TEST_F(FarmOfferModelsTest, TheLoginAnnouncesEachNewCountdownOnlyWhileValid) {
    DailyLoginFarmModel& login = DailyLoginFarmModel::Instance();
    int fired = 0;
    const auto watch = DailyLoginFarmModel::actioStatusChanged.Subscribe([&fired] { ++fired; });
    OpenLevels(9);
    login.TimePassOneSeconds();
    EXPECT_EQ(fired, 0);
    OpenLevels(10);
    login.TimePassOneSeconds();
    // The countdown reads 0 at both ticks, so only the first one is news.
    login.TimePassOneSeconds();
    EXPECT_EQ(fired, 1) << "a claim due is announced once";
    // From 1, the claim with its tick adds one announcement and the tick a second later adds
    // another, because the countdown shows a new number each time.
    login.Claim();
    login.TimePassOneSeconds();
    Advance(1);
    login.TimePassOneSeconds();
    EXPECT_EQ(fired, 3) << "the countdown is announced every second";
}

// ---- rain

TEST_F(FarmOfferModelsTest, EachRainVideoAddsFourHoursUpToThirtyTwoAhead) {
    struct Case {
        const char* name;
        double storedAheadSeconds; // 0 = never rained
        int leftAfter;
    };
    // Four hours are added to the later of now and the stored end, and the result is held to 32
    // hours ahead. So 30 h becomes 32 h and not 34 h, and rain that ended two hours ago gets its
    // full four hours.
    const Case cases[] = {
        {"first", 0, 4 * kHour},
        {"3 h left", 3 * kHour, 7 * kHour},
        {"30 h left", 30 * kHour, 32 * kHour},
        {"ended 2 h ago", -2 * kHour, 4 * kHour},
    };
    VideoDoubleModelFarm& rain = VideoDoubleModelFarm::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TickPrefs::Set(VideoDoubleModelFarm::kEndKey,
                       c.storedAheadSeconds == 0 ? 0 : Clock().dateTime.AddSeconds(c.storedAheadSeconds).ticks());
        rain.AddDoubleTime();
        EXPECT_EQ(rain.GetDoubleLeftTime(), c.leftAfter);
    }

    engine::Prefs::Get().DeleteKey(VideoDoubleModelFarm::kEndKey);
    EXPECT_EQ(rain.GetDoubleLeftTime(), 0);
    std::vector<int> hours;
    // No time passes between the calls, so the eighth reaches 8 x 4 = 32 hours and the ninth
    // changes nothing.
    for (int i = 0; i < 9; ++i) {
        rain.AddDoubleTime();
        hours.push_back(rain.GetDoubleLeftTime() / kHour);
    }
    EXPECT_EQ(hours, (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 32}));
}

TEST_F(FarmOfferModelsTest, ARainEndFarAheadIsCutBackForGood) {
    VideoDoubleModelFarm& rain = VideoDoubleModelFarm::Instance();
    TickPrefs::Set(VideoDoubleModelFarm::kEndKey, Clock().dateTime.AddSeconds(100 * kHour).ticks());
    EXPECT_EQ(rain.GetDoubleLeftTime(), 32 * kHour);
    // If only the number read were limited, 68 of the 100 hours would remain now and the model
    // would report 32 again.
    Advance(32 * kHour);
    EXPECT_EQ(rain.GetDoubleLeftTime(), -1) << "the cut-back end is the one kept";
}

TEST_F(FarmOfferModelsTest, RainSellsFromThreeOpenLevelsWithServerTime) {
    VideoDoubleModelFarm& rain = VideoDoubleModelFarm::Instance();
    OpenLevels(2);
    EXPECT_FALSE(rain.IsValid());
    OpenLevels(3);
    EXPECT_TRUE(rain.IsValid());
    Clock().isNetworkTimeReady = false;
    EXPECT_FALSE(rain.IsValid());
}

TEST_F(FarmOfferModelsTest, RainDoublesTheMallIncomeWhileItLasts) {
    BoostIncome::Boosts boosts;
    EXPECT_EQ(BoostIncome::Multiplier(boosts), 1);
    boosts.rain = true;
    EXPECT_EQ(BoostIncome::Multiplier(boosts), 2);
    // The factors multiply: 4 for the boost times 2 for the rain is 8, where adding them would
    // give 6.
    boosts.left[static_cast<size_t>(BOOSTER_TYPE::BOOSTER_4X)] = 60;
    EXPECT_EQ(BoostIncome::Multiplier(boosts), 8);

    EXPECT_FALSE(BoostIncome::Now(0, 0).rain);
    VideoDoubleModelFarm::Instance().AddDoubleTime();
    EXPECT_TRUE(BoostIncome::Now(0, 0).rain);
    // Rain bought once lasts four hours, and at its very end the income is already back to normal.
    Advance(4 * kHour);
    EXPECT_FALSE(BoostIncome::Now(0, 0).rain);
}

} // namespace
