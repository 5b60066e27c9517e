/*
 * Exercises the jackpot model: free drops and their 48-hour refill, paid drops, prizes, refunds,
 * likes and the displayed winner. A round goes from Loading to Playing through Drop, then SlotHit
 * settles it and moves to End, or RefundDrop returns it to Loading. The refill and the like
 * cooldown run on the game clock, while the winner's time is read from a fake device clock. Tests
 * often write the model's stored keys directly to set up a case. That state is shared, so looped
 * cases reset what they use or start a fresh process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/DataManager.h"
#include "game/app/DateTime.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/liveops/JackpotModle.h"
#include "game/mall/management/BoosterDataManager.h"
#include "support/GameFixture.h"

namespace {

using engine::kTicksPerSecond;

// Looked up on each use because one test resets the singletons halfway; a reference kept from
// before that would belong to the old model.
JackpotModle& Model() { return JackpotModle::Instance(); }
engine::IPrefs& Prefs() { return engine::Prefs::Get(); }
int Coins() { return DataManager::Instance().GetCoinsCount(); }

// An open jackpot whose first-unlock gift has been given, on a game clock the test moves.
class JackpotModelTest : public qvtest::GameFixture {
protected:
    // The fake device clock is installed before the time manager is created, so whatever the
    // manager reads from the device comes from the fake. Clearing the first-play flag matters
    // because 12 levels are open: otherwise the first IsValid would add two free drops to the
    // counts under test.
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(device);
        TimeManager::CreatTimeManager();
        LevelDataManager::Instance().SetOpenLevelsCount(12);
        Model().SetFirstPlay(false);
    }
    // Returns a reference, so assigning to it moves the game clock itself. Advance relies on this
    // and also takes negative seconds.
    static DateTime& Clock() { return TimeManager::Instance()->dateTime; }
    static void Advance(double seconds) { Clock() = Clock().AddSeconds(seconds); }
    // Goes through the change by difference: from 100 to 69 it applies -31.
    static void SetCoins(int coins) { DataManager::Instance().ChangeCoinsCount(coins - Coins()); }
    // Writes the stored value directly, so no free-drop announcement is raised.
    static void SetFree(int free) { Prefs().SetInt(JackpotModle::kFreeDropKey, free); }
    // The device's local time today at this hour and minute.
    void DeviceAt(int hour, int minute) {
        device->Set(DateTime::FromParts(2024, 5, 10, hour, minute, 0)->ticks());
    }

    // The test shares ownership with the installed clock and moves it through this handle.
    std::shared_ptr<engine::FakeDeviceClock> device = std::make_shared<engine::FakeDeviceClock>();
};

TEST_F(JackpotModelTest, TheGateOpensAtLevelTenAndGivesTwoDropsOnce) {
    // Puts back the flag that SetUp cleared, so the gift is still to be given.
    Model().SetFirstPlay(true);
    LevelDataManager::Instance().SetOpenLevelsCount(9);
    EXPECT_FALSE(Model().IsValid());
    EXPECT_EQ(Model().GetFreeCount(), 0) << "no gift while closed";

    int announced = 0;
    const auto watching = Model().OnChangeFreeTimes.Subscribe([&] { ++announced; });
    LevelDataManager::Instance().SetOpenLevelsCount(10);
    EXPECT_TRUE(Model().IsValid());
    // IsValid has a side effect: its first true answer gives the two drops and clears the
    // first-play flag. The second call has to leave the count at 2.
    EXPECT_TRUE(Model().IsValid());
    EXPECT_EQ(Model().GetFreeCount(), 2);
    EXPECT_FALSE(Model().GetFirstPlay());
    // The opening gift is given silently, unlike changes made through ChangeFreeCount.
    EXPECT_EQ(announced, 0);
}

TEST_F(JackpotModelTest, FreeDropsNeverGoBelowZeroAndEveryChangeIsAnnounced) {
    int announced = 0;
    const auto watching = Model().OnChangeFreeTimes.Subscribe([&] { ++announced; });
    Model().ChangeFreeCount(-1);
    EXPECT_EQ(Model().GetFreeCount(), 0);
    Model().ChangeFreeCount(3);
    Model().ChangeFreeCount(-5);
    EXPECT_EQ(Model().GetFreeCount(), 0);
    // The first change counts too, although the free drops stay at 0. The counts run 0, 3, 0, with
    // one announcement per call.
    EXPECT_EQ(announced, 3);

    Model().SetJackpotDropCount(-4);
    EXPECT_EQ(Model().GetJackpotDropCount(), 0);
}

TEST_F(JackpotModelTest, RefillCountsFortyEightHoursOnTheGameClock) {
    struct Case {
        const char* name;
        double stampSecondsAgo;
        bool none;
        int freeBefore;
        int left, freeAfter;
        bool newPeriod;
    };
    // 48 hours are 172800 seconds, so one hour in leaves 169200. A stamp of 0 means never begun
    // and is due at once. When a drop is already held, none is added but a new period still
    // starts. A stamp ahead of the clock answers -1 and is left as it is.
    const Case cases[] = {
        {"never begun: due at once", 0, true, 0, 0, 1, true},
        {"due with a drop held: no second drop", 0, true, 1, 0, 1, true},
        {"one hour in", 3600, false, 0, 172800 - 3600, 0, false},
        {"48 hours passed", 172800, false, 0, 0, 1, true},
        {"stamp after the clock", -60, false, 0, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative age puts the stamp in the future: -60 becomes 60 seconds after the clock.
        const engine::Ticks stamp = c.none ? 0 : Clock().AddSeconds(-c.stampSecondsAgo).ticks();
        TickPrefs::Set(JackpotModle::kLeftTimeKey, stamp);
        SetFree(c.freeBefore);
        EXPECT_EQ(Model().GetNextJackpotTime(), c.left);
        // RefillIfDue returns the time left as it stood before the refill, so a due refill answers
        // 0 and not the new 172800.
        EXPECT_EQ(Model().RefillIfDue(), c.left);
        EXPECT_EQ(Model().GetFreeCount(), c.freeAfter);
        // A new period is recognised by its stamp being exactly the current game time, which is
        // not so for the older or later stamps in the table.
        EXPECT_EQ(TickPrefs::Get(JackpotModle::kLeftTimeKey) == Clock().ticks(), c.newPeriod);
    }
    LevelDataManager::Instance().SetOpenLevelsCount(3);
    // The same -1 as for a stamp ahead of the clock, so callers cannot tell the two apart by it.
    EXPECT_EQ(Model().GetNextJackpotTime(), -1) << "closed";
}

TEST_F(JackpotModelTest, TheTickAnnouncesOnlyChangedCountdowns) {
    // Starts a period now, so the countdown stands at 172800 before the first tick.
    Model().ChangeJackpotTime();
    int announced = 0;
    const auto watching = Model().OnPassOneSecond.Subscribe([&] { ++announced; });
    Advance(1);
    Model().TimePassOneSeconds();
    // The clock has not moved since the tick before, so the countdown is still 172799 and nothing
    // is announced.
    Model().TimePassOneSeconds();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Model().lastNextTime, 172799);
    Advance(1);
    Model().TimePassOneSeconds();
    EXPECT_EQ(announced, 2);
}

TEST_F(JackpotModelTest, ADropPaysWithAFreeDropFirstThenCoinsOrNotAtAll) {
    struct Case {
        const char* name;
        int free, coins;
        JackpotType state;
        JackpotModle::DropResult result;
        int freeAfter, coinsAfter, drops;
    };
    using R = JackpotModle::DropResult;
    // A drop costs 70 coins when no free drop is held. With 69 it is refused and nothing is taken.
    // While a ball falls or a reward is shown, the call is ignored even with 500 coins and a free
    // drop at hand.
    const Case cases[] = {
        {"free drop before coins", 1, 0, JackpotType::Loading, R::Dropped, 0, 0, 1},
        {"70 coins", 0, 70, JackpotType::Loading, R::Dropped, 0, 0, 1},
        {"69 coins", 0, 69, JackpotType::Loading, R::NeedCoins, 0, 69, 0},
        {"a ball already falling", 1, 500, JackpotType::Playing, R::Ignored, 1, 500, 0},
        {"during the reward", 1, 500, JackpotType::End, R::Ignored, 1, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFree(c.free);
        SetCoins(c.coins);
        // A successful drop adds one to this stored count, so it is cleared for each case.
        Prefs().SetInt(JackpotModle::kDropCountKey, 0);
        Model().SetJackpotType(c.state);
        EXPECT_EQ(Model().Drop(), c.result);
        EXPECT_EQ(Model().GetFreeCount(), c.freeAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Model().GetJackpotDropCount(), c.drops);
        // Only a paid drop moves the state to Playing; a refused or ignored one leaves it as it
        // was.
        EXPECT_EQ(Model().GetJackpotType(), c.result == R::Dropped ? JackpotType::Playing : c.state);
    }
}

TEST_F(JackpotModelTest, EachDropIsSettledOnceByItsFirstSlotOrByARefund) {
    SetCoins(100);
    Model().SetJackpotType(JackpotType::Loading);
    ASSERT_EQ(Model().Drop(), JackpotModle::DropResult::Dropped);
    const JackpotPrize first = Model().SlotHit(BonusType::Unusual);
    EXPECT_TRUE(first.granted);
    EXPECT_EQ(Model().GetJackpotType(), JackpotType::End);
    EXPECT_FALSE(Model().SlotHit(BonusType::Jackpot).granted) << "a second slot in the same drop";
    Model().RefundDrop();
    // The 70 paid and the 56 won leave 86. The second slot would have added 10000 and the refund
    // 70, so this total rules out both.
    EXPECT_EQ(Coins(), 100 - 70 + 56);
    // The prize is kept both in the store and in the public field, and the refused second slot
    // overwrote neither.
    EXPECT_EQ(Model().GetJackpotBonusType(), BonusType::Unusual);
    EXPECT_EQ(Model().bonusType, BonusType::Unusual);

    struct Case {
        const char* name;
        int free, coins, freeAfter, coinsAfter;
    };
    // A refund gives back what was paid. With no free drop the coins go from 70 to 0 and back to
    // 70; with one, the free count goes from 1 to 0 and back while the coins stay at 70.
    const Case refunds[] = {{"paid in coins", 0, 70, 0, 70}, {"paid with a free drop", 1, 70, 1, 70}};
    for (const Case& c : refunds) {
        SCOPED_TRACE(c.name);
        SetFree(c.free);
        SetCoins(c.coins);
        Model().SetJackpotType(JackpotType::Loading);
        ASSERT_EQ(Model().Drop(), JackpotModle::DropResult::Dropped);
        Model().RefundDrop();
        // The second refund finds nothing left to return.
        Model().RefundDrop();
        EXPECT_EQ(Model().GetFreeCount(), c.freeAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Model().GetJackpotType(), JackpotType::Loading);
        EXPECT_FALSE(Model().SlotHit(BonusType::Jackpot).granted) << "a slot after the refund";
    }
}

// The game killed while the ball falls: the next start (a fresh model on the same store) gives
// the drop back once, and a drop that landed owes nothing.
TEST_F(JackpotModelTest, ADropCutShortByAKillIsGivenBackOnceAtTheNextStart) {
    struct Case {
        const char* name;
        int free;
        bool landed;
        int freeAfter, coinsAfter;
    };
    const Case cases[] = {
        {"paid in coins", 0, false, 0, 100},
        {"paid with a free drop", 1, false, 1, 100},
        {"landed on 56 coins", 0, true, 0, 100 - 70 + 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFree(c.free);
        SetCoins(100);
        Model().SetJackpotType(JackpotType::Loading);
        ASSERT_EQ(Model().Drop(), JackpotModle::DropResult::Dropped);
        if (c.landed) Model().SlotHit(BonusType::Unusual);
        const int coinsNow = Coins(), freeNow = Model().GetFreeCount();
        // The ball still belongs to this run's model, so giving back here would pay for a drop
        // that a slot or a refund can still settle.
        Model().GiveBackCutShortDrop();
        EXPECT_TRUE(Coins() == coinsNow && Model().GetFreeCount() == freeNow) << "a ball of this run settles itself";
        // Drops the model but keeps the stored values, as a kill and a new start would. In the
        // first case the coins stand at 30 here and return to 100.
        SingletonRegistry::ResetAll();
        Model().GiveBackCutShortDrop();
        Model().GiveBackCutShortDrop();
        EXPECT_EQ(Model().GetFreeCount(), c.freeAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        // The in-flight mark is gone in all three cases, including the drop that landed, so a
        // later start finds nothing to return.
        EXPECT_FALSE(Prefs().HasKey(JackpotModle::kDropInFlightKey));
    }
}

TEST_F(JackpotModelTest, EachPrizeGrantsItsRewardAndSaysSo) {
    using T = UISuccessfulSolitaireType;
    struct Case {
        BonusType bonus;
        T type;
        std::string content;
        int coins, free, wild, boost2x1h, boost10x10m;
    };
    // Rare is missing here because its booster is drawn at random; it has its own test below.
    const Case cases[] = {
        {BonusType::Common, T::JackpotFreeCount, "You have got 1 Jackpot free drop", 0, 1, 0, 0, 0},
        {BonusType::Uncommon, T::Boost2x, "2x income for 1h", 0, 0, 0, 1, 0},
        {BonusType::Unusual, T::Coins, "You have got 56 Coins", 56, 0, 0, 0, 0},
        {BonusType::Legendary, T::Wild, "You have got 1 booster", 0, 0, 1, 0, 0},
        {BonusType::Jackpot, T::Coins, "You have got 10000 Coins", 10000, 0, 0, 0, 0},
        {BonusType::Uncommon2, T::Boost10x, "10x income for 10M", 0, 0, 0, 0, 1},
    };
    BoosterDataManager& boosts = BoosterDataManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bonus));
        // The counts below are totals, so each prize starts from an empty store.
        FreshProcess();
        // Granting is static and needs no drop in progress, which lets the prizes be checked apart
        // from the rounds.
        const JackpotPrize prize = JackpotModle::GrantBonus(c.bonus);
        EXPECT_TRUE(prize.granted);
        EXPECT_EQ(prize.bonus, c.bonus);
        EXPECT_EQ(prize.type, c.type);
        EXPECT_EQ(prize.content, c.content);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Model().GetFreeCount(), c.free);
        EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Wild), c.wild);
        EXPECT_EQ(boosts.GetBoosterCount(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H), c.boost2x1h);
        EXPECT_EQ(boosts.GetBoosterCount(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_10M), c.boost10x10m);
    }
    EXPECT_FALSE(JackpotModle::GrantBonus(BonusType::Null).granted);
    // A value outside the handled prizes is refused in the same way as Null.
    EXPECT_FALSE(JackpotModle::GrantBonus(static_cast<BonusType>(42)).granted);
}

TEST_F(JackpotModelTest, ARarePrizeIsOneOfTheThreeLevelStartBoosters) {
    int total = 0;
    for (int i = 0; i < 30; ++i) {
        const JackpotPrize prize = JackpotModle::GrantBonus(BonusType::Rare);
        const int icon = static_cast<int>(prize.type);
        // The range check relies on the three booster icons standing next to each other in the
        // enum, with Turnover first and AddJoker last.
        EXPECT_TRUE(icon >= static_cast<int>(UISuccessfulSolitaireType::Turnover) &&
                    icon <= static_cast<int>(UISuccessfulSolitaireType::AddJoker));
        EXPECT_EQ(prize.content, "You have got 1 booster");
    }
    for (BoosterType b : {BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker}) {
        // If the three were equally likely, a given one would miss all 30 draws about five times
        // in a million.
        EXPECT_GT(BoosterModel::Instance().GetCount(b), 0) << "all three come up in 30 draws";
        total += BoosterModel::Instance().GetCount(b);
    }
    // The three counts add up to the number of draws, so each draw gave exactly one booster.
    EXPECT_EQ(total, 30);
}

TEST_F(JackpotModelTest, TheLikeCooldownIsOneStampOnTheGameClock) {
    struct Case {
        const char* name;
        double after;     // game-clock seconds after the like
        int deviceYears;  // the device clock moved by hand
        int left;
    };
    // The cooldown is 3 hours, or 10800 seconds, so an hour later 7200 are left. Setting the game
    // clock back a day does not add that day to the wait: the time left is capped at the full
    // 10800.
    const Case cases[] = {
        {"an hour later", 3600, 0, 7200},
        {"three hours later", 3 * 3600, 0, 0},
        {"device clock in the next year", 60, 1, 3 * 3600 - 60},
        {"game clock set back a day", -86400, 0, 3 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime start = Clock();
        // One minute before the new year, so a small move of the device clock changes its year.
        device->Set(DateTime::FromParts(2024, 12, 31, 23, 59, 0)->ticks());
        Model().ChangeJacpotGoodTime(3);
        // A value of 1 moves the device 120 seconds, enough to cross into the next year. The
        // expected time left shows that the cooldown ignores it.
        device->Advance(c.deviceYears * 120.0);
        Advance(c.after);
        EXPECT_EQ(Model().GetJackpotGoodTime(), c.left);
        // Puts the game clock back so that one case's shift does not carry into the next.
        Clock() = start;
    }
}

TEST_F(JackpotModelTest, FiveLikesEachAfterItsCooldownEarnOneFreeDrop) {
    Model().SetJackpotType(JackpotType::Loading);
    for (int like = 1; like <= 5; ++like) {
        SCOPED_TRACE(like);
        const auto result = Model().Like();
        EXPECT_EQ(result, like < 5 ? JackpotModle::LikeResult::Liked : JackpotModle::LikeResult::EarnedFreeDrop);
        EXPECT_EQ(Model().Like(), JackpotModle::LikeResult::Ignored) << "a second tap in the cooldown";
        const int left = Model().GetJackpotGoodTime();
        // The wait is not a fixed length: it lies above one hour and goes up to five.
        EXPECT_TRUE(left > 3600 && left <= 5 * 3600) << left;
        // Five hours cover the longest wait, so the next like is accepted whichever length was
        // set.
        Advance(5 * 3600);
    }
    EXPECT_EQ(Model().GetFreeCount(), 1);
    // The fifth like turns into the free drop and starts the count again from 0.
    EXPECT_EQ(Model().GetJackpotGoodCount(), 0);

    Model().SetJackpotGoodCount(5);
    Model().ChangeJackpotGoodCount(1);
    // The like count is capped at 5.
    EXPECT_EQ(Model().GetJackpotGoodCount(), 5);
    Model().SetJackpotType(JackpotType::End);
    // The last cooldown has already run out, so only the End state can be the reason for the
    // refusal.
    EXPECT_EQ(Model().Like(), JackpotModle::LikeResult::Ignored) << "during the reward";
}

TEST_F(JackpotModelTest, TheWinnerTimeReadsHoursAndMinutesAgo) {
    DeviceAt(10, 5);
    Prefs().SetInt(JackpotModle::kWinnerHourKey, 10);
    Prefs().SetInt(JackpotModle::kWinnerMinuteKey, 2);
    // Measured from 10:02. 11:01 is 59 minutes later and 11:02 the first full hour. Hours round
    // down, so 11:30, 88 minutes on, still reads one hour. The word "hour" stays singular for 3.
    const struct {
        int hour, minute;
        const char* text;
    } cases[] = {{10, 7, "5 min ago"}, {11, 1, "59 min ago"}, {11, 2, "1 hour ago"}, {11, 30, "1 hour ago"},
                 {13, 10, "3 hour ago"}};
    for (const auto& c : cases) {
        DeviceAt(c.hour, c.minute);
        EXPECT_EQ(Model().GetJackpotWinnerTime(), c.text);
    }

    DeviceAt(10, 5);
    Model().SetJackpotWinnerTime();
    const int minute = Prefs().GetInt(JackpotModle::kWinnerMinuteKey, 0);
    // At 10:05 the stored win lies one to four minutes back. A missing key would read as 0 and
    // fail the range.
    EXPECT_TRUE(minute >= 1 && minute <= 4) << minute;
}

TEST_F(JackpotModelTest, AWinnerIsDrawnWhenMissingOutOfRangeOrCongratulated) {
    constexpr int kIcons = 6;
    // Nothing is stored yet, so this call has to draw a winner.
    Model().RefreshWinner(kIcons);
    const int icon = Model().GetJackpotWinnerIcon();
    EXPECT_TRUE(icon >= 0 && icon < kIcons);
    EXPECT_FALSE(Model().GetJackpotWinnerName().empty());
    EXPECT_TRUE(Model().GetChangeInformation());

    // A marker written straight to the store: a new draw would replace it, so finding it again
    // proves that none took place.
    Prefs().SetString(JackpotModle::kWinnerNameKey, "kept");
    Model().RefreshWinner(kIcons);
    EXPECT_EQ(Model().GetJackpotWinnerName(), "kept") << "the standing winner stays";

    // Valid icons run from 0 to 5, so 99 forces a new draw and a log line.
    Prefs().SetInt(JackpotModle::kWinnerIconKey, 99);
    Model().RefreshWinner(kIcons);
    EXPECT_LT(Model().GetJackpotWinnerIcon(), kIcons);
    EXPECT_TRUE(Logged("not among the 6 avatars"));

    Model().SetJackpotType(JackpotType::Loading);
    Prefs().SetString(JackpotModle::kWinnerNameKey, "congratulated");
    // The like congratulates the standing winner and starts the cooldown. The winner is replaced
    // only by a refresh after that time has passed.
    Model().Like();
    Model().RefreshWinner(kIcons);
    EXPECT_EQ(Model().GetJackpotWinnerName(), "congratulated") << "kept through the cooldown";
    // Six hours exceed the longest cooldown of five.
    Advance(6 * 3600);
    int changes = 0;
    const auto watching = Model().OnChangeJackpotWinnerInformation.Subscribe([&] { ++changes; });
    Model().RefreshWinner(kIcons);
    // Counting the announcement keeps the check independent of which name is drawn.
    EXPECT_EQ(changes, 1) << "a new winner after the cooldown";
}

} // namespace
