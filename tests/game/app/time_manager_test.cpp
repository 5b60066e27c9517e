#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/SecondTickLog.h"
#include "game/app/TimeManager.h"
#include "game/shop/ItemRateModel.h"
#include "game/shop/PiggyBankModel.h"
#include "support/FrameDriver.h"
#include "support/GameFixture.h"
#include "support/GameServerStandIn.h"

using engine::kTicksPerSecond;
using qvtest::GameServerStandIn;

namespace {

constexpr engine::Ticks kHour = engine::kTicksPerHour;
// The lists in force until a reply brings others. They are put back before each case because a
// parsed reply overwrites the models' static fields.
const std::vector<int> kBuiltInRateLevels{5, 9, 15, 22, 32, 43, 57, 69, 80, 102};
const std::vector<int> kBuiltInPiggyLevels{6, 10, 15, 80, 130, 152};

// The result of FromParts is dereferenced without a check, so only dates that exist may be passed.
DateTime At(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

// A fresh process: empty preferences, a device clock at 2024-01-01 01:00 local (UTC+1), the
// shop's built-in level lists, and every log line kept.
class ClockFixture : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        device = std::make_shared<engine::FakeDeviceClock>(engine::FakeDeviceClock::kDefaultNow, 3600);
        engine::DeviceClock::Set(device);
        FreshProcess();
    }

    // Also run between the cases of a table.
    void FreshProcess() {
        // The base call resets the shared state, and the lines after it restore the shop's static
        // values, which a reply may have changed.
        GameFixture::FreshProcess();
        ItemRateModel::popUplevels = kBuiltInRateLevels;
        PiggyBankModel::openLevels = kBuiltInPiggyLevels;
        PiggyBankModel::maxGems = 1000;
        PiggyBankModel::minBuyGems = 500;
    }

    // The reference lasts only as long as the clock's game object. A test that destroys the object
    // has to call this again.
    TimeManager& CreateClock() {
        TimeManager::CreatTimeManager();
        return *TimeManager::Instance();
    }
    DateTime DeviceLocalNow() const { return DateTime(device->LocalNow()); }

    std::shared_ptr<engine::FakeDeviceClock> device;
};

// The clock rules, with a scripted client whose configuration request never answers unless
// a test scripts one.
class TimeManagerTest : public ClockFixture {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        engine::HttpSettings::SetServer("http://game.test");
        http = &engine::Http::InstallFake();
        // Creating the clock sends the request at once, so this script must be in place first.
        // Without it, a reply could arrive while a test is feeding ParseTime by hand.
        http->Script(std::string(TimeManager::kConfigPath), engine::HttpResponse::Success(200, ""),
                     engine::FakeHttpClient::kNever);
    }
    engine::FakeHttpClient* http = nullptr;
};

// --- creation and the fetch ------------------------------------------------------------

TEST_F(TimeManagerTest, StartsAtDeviceTimeAndFetchesOncePerProcess) {
    TimeManager& clock = CreateClock();
    EXPECT_EQ(clock.dateTime, DeviceLocalNow());
    EXPECT_FALSE(clock.isNetworkTimeReady);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].url, "http://game.test/game_config/get_config.php?package=163");

    // A second call keeps the running clock. Only after its object has been destroyed is the
    // instance empty and a new clock made.
    TimeManager::CreatTimeManager();
    EXPECT_EQ(TimeManager::Instance(), &clock);
    engine::GameObject::Destroy(clock.gameObject());
    Frames(1);
    ASSERT_EQ(TimeManager::Instance(), nullptr);
    CreateClock();
    EXPECT_EQ(http->Requests().size(), 1u) << "a clock created again in the same process fetches nothing";
}

TEST_F(TimeManagerTest, FailedRequestsAreRepeatedEvery60Seconds) {
    engine::HttpSettings::SetServer("");  // offline: every request fails on the next frame
    TimeManager& clock = CreateClock();
    // The longest step a frame may take, which keeps the simulated minutes down to few frames.
    const float step = engine::Engine::kMaxDeltaTime;
    // The first request goes out at the start and the retries follow about 60 seconds apart: one
    // request by 59.5 seconds, two by 60.5, three by 121.5.
    RunFor(59.5f, step);
    EXPECT_EQ(http->Requests().size(), 1u);
    RunFor(1.0f, step);
    EXPECT_EQ(http->Requests().size(), 2u);
    RunFor(61.0f, step);
    EXPECT_EQ(http->Requests().size(), 3u);
    EXPECT_FALSE(clock.isNetworkTimeReady);
    EXPECT_TRUE(Logged("Configuration fetch failed (offline"));
}

TEST_F(TimeManagerTest, FetchEndsWithTheFirstGoodReply) {
    // The fixture's script that never answers has to be removed before this reply can be served.
    http->ClearScripts();
    http->ScriptText(std::string(TimeManager::kConfigPath), GameServerStandIn::Reply("2024-01-01 00:00:00"));
    TimeManager& clock = CreateClock();
    Frames(2);
    EXPECT_TRUE(clock.isNetworkTimeReady);
    // Long enough for two retries, so a fetch that kept going after its success would show up as
    // extra requests.
    RunFor(130.0f, engine::Engine::kMaxDeltaTime);
    EXPECT_EQ(http->Requests().size(), 1u);
}

// --- server time and offset ------------------------------------------------------------

TEST_F(TimeManagerTest, FirstReplyMeasuresTheOffsetAndKeepsTheDeviceTime) {
    // A stored offset that is missing, exactly 0 or unreadable is measured again.
    for (const char* stored : {"", "0", "not a number"}) {
        SCOPED_TRACE(stored);
        // Without this the offset measured in the previous case would still be stored and would be
        // used instead of being measured again.
        FreshProcess();
        // The empty entry stands for no stored value at all, so no key is written for it.
        if (*stored) Prefs().SetString("phone_net_time_delta", stored);
        TimeManager& clock = CreateClock();
        int raised = 0;
        const auto watching = clock.notifyNetworkTimeGot.Subscribe([&] { ++raised; });

        ASSERT_TRUE(clock.ParseTime(GameServerStandIn::Reply("2023-12-31 20:00:00")));
        EXPECT_EQ(clock.dateTime, DeviceLocalNow());
        // The device says 01:00 on 1 January and the server 20:00 the evening before, so the
        // offset is 5 hours, or 18000 seconds. Server time plus this offset is the device time
        // again, which is why the clock does not jump.
        EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), 5 * 3600.0);
        EXPECT_TRUE(clock.isNetworkTimeReady);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(TimeManagerTest, LaterRepliesUseTheStoredOffsetWhateverTheDeviceSays) {
    TimeManager::SetPhoneTimeNetTimeDelta(-90.5);
    // The device date is moved far ahead to show that it no longer matters once an offset is
    // stored.
    device->Set(device->Now() + 400 * engine::kTicksPerDay);
    TimeManager& clock = CreateClock();
    ASSERT_TRUE(clock.ParseTime(GameServerStandIn::Reply("2024-03-01 10:00:00")));
    // Server time plus the stored offset: 10:00:00 less 90.5 seconds is 09:58:29.5.
    EXPECT_EQ(clock.dateTime, At(2024, 3, 1, 9, 58, 29).AddSeconds(0.5));
    EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), -90.5);
}

TEST_F(TimeManagerTest, MalformedRepliesChangeNothing) {
    // Covers months, days, hours, minutes and years out of range, missing or surplus parts, wrong
    // separators, stray letters and a year too large to hold. The third entry carries usable level
    // fields behind a bad date, so it also shows that the time is checked before the lists are
    // touched.
    const char* replies[] = {
        "",
        "<html>maintenance</html>",
        "2024-13-01 10:00:00*x*r#1*p#a#b#1",
        "2024-02-30 10:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 10:60:00",
        "0-01-01 10:00:00",
        "2024-01-01",
        "2024-01-01 10:00",
        "2024-01-01 10:00:00:00",
        "2024/01/01 10:00:00",
        "2024-01-01T10:00:00",
        "2024-1x-01 10:00:00",
        "99999999999-01-01 10:00:00",
    };
    TimeManager& clock = CreateClock();
    const DateTime before = clock.dateTime;
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        EXPECT_FALSE(clock.ParseTime(reply));
    }
    EXPECT_EQ(clock.dateTime, before);
    EXPECT_FALSE(clock.isNetworkTimeReady);
    // A rejected reply must leave no offset behind, since a stored one would be used for each
    // later reply.
    EXPECT_FALSE(Prefs().HasKey("phone_net_time_delta"));
    EXPECT_EQ(ItemRateModel::popUplevels, kBuiltInRateLevels);
    EXPECT_EQ(PiggyBankModel::openLevels, kBuiltInPiggyLevels);
}

TEST_F(TimeManagerTest, ServerTimeAcceptsBlanksAroundTheFieldAndUnpaddedNumbers) {
    TimeManager::SetPhoneTimeNetTimeDelta(60);
    TimeManager& clock = CreateClock();
    // A leading blank, a trailing line break and the single-digit month and hour are all accepted.
    // 29 February exists in 2024, and the stored 60 seconds turn 7:05:09 into 7:06:09.
    ASSERT_TRUE(clock.ParseTime(" 2024-2-29 7:05:09\n"));
    EXPECT_EQ(clock.dateTime, At(2024, 2, 29, 7, 6, 9));
}

// --- level lists -----------------------------------------------------------------------

TEST_F(TimeManagerTest, LevelFieldsReplaceTheListsOnlyWhenTheyCarryLevels) {
    struct Case {
        const char* rateUs;
        const char* piggyBank;
        std::vector<int> rate;
        std::vector<int> piggy;
    };
    // Levels begin after the first # in the rate field and after the third in the piggy field. One
    // bad entry, be it a word, a negative number or an empty piece, rejects that whole field, but
    // the other field of the same reply still counts: "rate#7#oops" keeps the built-in list while
    // "piggy#a#b#3" gives {3}.
    const std::vector<Case> cases = {
        {"rate", "piggy#a#b", kBuiltInRateLevels, kBuiltInPiggyLevels},
        {"rate#7", "piggy#a#b#3", {7}, {3}},
        {"rate#7#8#120", "piggy#a#b#1#2#40#90", {7, 8, 120}, {1, 2, 40, 90}},
        {"rate#7#oops", "piggy#a#b#3", kBuiltInRateLevels, {3}},
        {"rate#7", "piggy#a#b#-4", {7}, kBuiltInPiggyLevels},
        {"rate##9", "piggy#a#b#", kBuiltInRateLevels, kBuiltInPiggyLevels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rateUs) + " / " + c.piggyBank);
        FreshProcess();
        // Values that no reply sets, so finding 1000 and 500 afterwards proves that parsing wrote
        // them, even when the level fields were rejected.
        PiggyBankModel::maxGems = 1;
        PiggyBankModel::minBuyGems = 2;
        TimeManager& clock = CreateClock();
        ASSERT_TRUE(clock.ParseTime(GameServerStandIn::Reply("2024-01-01 00:00:00", c.rateUs, c.piggyBank)));
        EXPECT_EQ(ItemRateModel::popUplevels, c.rate);
        EXPECT_EQ(PiggyBankModel::openLevels, c.piggy);
        EXPECT_EQ(PiggyBankModel::maxGems, 1000);
        EXPECT_EQ(PiggyBankModel::minBuyGems, 500);
    }
}

TEST_F(TimeManagerTest, ReplyWithoutLevelFieldsStillSetsTheClockAndPiggyLimits) {
    PiggyBankModel::maxGems = 1;
    TimeManager& clock = CreateClock();
    // The bare time is a complete reply. It starts the clock and restores the gem limit, and the
    // level lists stay as they were.
    ASSERT_TRUE(clock.ParseTime("2024-01-01 00:00:00"));
    EXPECT_TRUE(clock.isNetworkTimeReady);
    EXPECT_EQ(ItemRateModel::popUplevels, kBuiltInRateLevels);
    EXPECT_EQ(PiggyBankModel::maxGems, 1000);
    // Fields are separated by *. The third holds the rate levels and the fourth the piggy levels,
    // and whatever follows is ignored.
    ASSERT_TRUE(clock.ParseTime("2024-01-01 00:00:00*x*r#4*p#a#b#5*later*fields"));
    EXPECT_EQ(ItemRateModel::popUplevels, std::vector<int>{4});
    EXPECT_EQ(PiggyBankModel::openLevels, std::vector<int>{5});
}

// --- frame time and the second tick ----------------------------------------------------

TEST_F(TimeManagerTest, LongFrameGivesOneTick) {
    TimeManager& clock = CreateClock();
    const DateTime start = clock.dateTime;
    int ticks = 0;
    const auto watching = clock.onSecondTick.Subscribe([&] { ++ticks; });

    // Two whole seconds pass in one frame, yet there is one tick, and lastSeconds jumps straight
    // to 2.
    clock.AddFrameTime(2.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock.lastSeconds, 2);
    // 2.5 seconds written as 25 tenths, so the expected value stays in whole numbers.
    EXPECT_EQ(clock.dateTime.ticks() - start.ticks(), 25 * kTicksPerSecond / 10);
    clock.AddFrameTime(0.25f);
    EXPECT_EQ(ticks, 1) << "no catch-up tick for the second the long frame skipped";
    // 2.5 + 0.25 + 0.25 reaches 3.0, the next whole second, so the tick comes back on its normal
    // beat.
    clock.AddFrameTime(0.25f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.lastSeconds, 3);
}

TEST_F(TimeManagerTest, EachTickReachesTheFiveTimerModelsOnceInTheirOrder) {
    TimeManager& clock = CreateClock();
    const std::vector<std::string> oneTick = {"LivesModel", "DailyBoosterWheelModel", "WinMovesWheelModel",
                                              "JackpotModle", "DailyLoginFarmModel"};
    // Take empties the log as it reads it, so this call discards anything recorded before the test
    // begins.
    SecondTickLog::Take();
    clock.AddFrameTime(0.5f);
    EXPECT_TRUE(SecondTickLog::Take().empty()) << "no tick before a whole second";
    clock.AddFrameTime(2.0f); // a long frame still ticks each model once
    EXPECT_EQ(SecondTickLog::Take(), oneTick);
    clock.AddFrameTime(1.0f);
    EXPECT_EQ(SecondTickLog::Take(), oneTick);
}

TEST_F(TimeManagerTest, FramesMoveTheClockAndTickOncePerWholeSecond) {
    TimeManager& clock = CreateClock();
    const DateTime start = clock.dateTime;
    int ticks = 0;
    const auto watching = clock.onSecondTick.Subscribe([&] { ++ticks; });
    // Forty frames of a quarter second. A quarter is exact in binary, so the total is exactly 10
    // and no tick is lost or gained by rounding.
    RunFor(10.0f, 0.25f);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(clock.dateTime, start.AddSeconds(10));
    EXPECT_EQ(DeviceLocalNow(), start) << "the game clock runs on frame time, not the device clock";
}

TEST_F(TimeManagerTest, ClockStandsStillWhilePausedAndShortResumesKeepItThere) {
    TimeManager& clock = CreateClock();
    const DateTime start = clock.dateTime;
    engine::Engine::Get().SetPaused(true);
    EXPECT_TRUE(clock.bPause);
    // Thirty seconds' worth of frames run while paused, and none of it may reach the clock.
    Frames(30, 1.0f);
    device->Advance(60);
    engine::Engine::Get().SetPaused(false);
    // 60 is the longest stay that still counts as short, so the clock gets nothing for it either.
    TimeManager::OnResume("60");
    EXPECT_FALSE(clock.bPause);
    EXPECT_EQ(clock.dateTime, start);
}

TEST_F(TimeManagerTest, ResumeAdvancesOnlyBySaneLongStays) {
    struct Case {
        const char* report;
        double advance;
    };
    // A stay counts from 61 up to 31536000 seconds, which is 365 times 86400, and both limits are
    // tried from each side. Blanks around the number are accepted. Negative, overflowing,
    // fractional, exponent, suffixed and empty reports add nothing.
    const Case cases[] = {
        {"60", 0},       {"61", 61},       {"3600", 3600},    {"0", 0},        {" 120\n", 120},
        {"31536000", 31536000},            {"31536001", 0},   {"-61", 0},      {"-9223372036854775808", 0},
        {"99999999999999999999", 0},       {"61.5", 0},       {"1e3", 0},      {"", 0},
        {"abc", 0},      {"61s", 0},
    };
    TimeManager& clock = CreateClock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // One clock serves all cases and keeps what earlier ones added, so each case compares with
        // its own starting point.
        const DateTime before = clock.dateTime;
        TimeManager::OnResume(c.report);
        EXPECT_EQ(clock.dateTime, before.AddSeconds(c.advance));
    }
    EXPECT_TRUE(Logged("Resume report"));
}

// --- timers against the clock ----------------------------------------------------------

TEST_F(TimeManagerTest, DailyTimeCountsDownTheDayBegunAtTheStoredStart) {
    struct Case {
        std::optional<std::string> stored;
        float expected;
    };
    TimeManager& clock = CreateClock();
    const engine::Ticks now = clock.dateTime.ticks();
    // Builds a stored start relative to the game clock, in ticks. A negative argument puts the
    // start in the future.
    auto ago = [&](double seconds) { return std::to_string(now - engine::SecondsToTicks(seconds)); };
    // The result is 86400 less the seconds since the start, never below 0: after 3600 seconds
    // 82800 remain, and after 90000 it is 0. A start that is missing, unreadable, not positive or
    // still ahead gives -1, which keeps "no day begun" apart from "day used up".
    const std::vector<Case> cases = {
        {std::nullopt, -1},     {"0", -1},           {"-5", -1},          {"yesterday", -1},
        {ago(-10), -1},         {ago(0), 86400},     {ago(3600), 82800},  {ago(86400), 0},
        {ago(90000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        // A case without a value must remove the key, or it would read what an earlier case had
        // stored.
        if (c.stored) Prefs().SetString("dailyStartTime", *c.stored);
        else Prefs().DeleteKey("dailyStartTime");
        EXPECT_FLOAT_EQ(TimeManager::GetDailyTime(), c.expected);
    }
}

TEST_F(TimeManagerTest, AwayClockStampsAndMeasuresEachMall) {
    TimeManager& clock = CreateClock();
    TimeManager::SetLeftBuidingDeltaTime(1, 2);
    EXPECT_EQ(Prefs().GetString("left_buiding_time_1_2"), std::to_string(clock.dateTime.ticks()));
    RunFor(100.0f, 0.25f);
    EXPECT_FLOAT_EQ(TimeManager::GetLeftBuidingDeltaTime(1, 2), 100);
    // The same two numbers swapped, so mixing them up in the key would be noticed.
    EXPECT_FLOAT_EQ(TimeManager::GetLeftBuidingDeltaTime(2, 1), 0) << "another mall has no stamp";

    const engine::Ticks now = clock.dateTime.ticks();
    // Stamps that are zero, negative, unreadable, equal to now or in the future all count as no
    // time away. Eight days away is capped at 604800 seconds, which is seven days.
    for (const auto& [stamp, expected] : std::vector<std::pair<std::string, float>>{
             {"0", 0}, {"-3", 0}, {"junk", 0}, {std::to_string(now), 0},
             {std::to_string(now + kHour), 0}, {std::to_string(now - 8 * 24 * kHour), 604800}}) {
        SCOPED_TRACE(stamp);
        Prefs().SetString("left_buiding_time_0_0", stamp);
        EXPECT_FLOAT_EQ(TimeManager::GetLeftBuidingDeltaTime(0, 0), expected);
    }
}

TEST_F(TimeManagerTest, AwayClockDoesNotStampWhilePaused) {
    CreateClock();
    engine::Engine::Get().SetPaused(true);
    TimeManager::SetLeftBuidingDeltaTime(0, 0);
    // Leaving while paused must write nothing. The same call after resuming does write the stamp,
    // so it is the pause that holds it back.
    EXPECT_FALSE(Prefs().HasKey("left_buiding_time_0_0"));
    engine::Engine::Get().SetPaused(false);
    TimeManager::SetLeftBuidingDeltaTime(0, 0);
    EXPECT_TRUE(Prefs().HasKey("left_buiding_time_0_0"));
}

TEST_F(TimeManagerTest, EachVideoAddsFourHoursUpToThirtyTwo) {
    CreateClock();
    // The eighth video reaches 8 times 4 = 32 hours, and the ninth is there to show that nothing
    // more is added. No frame runs in the loop, so the time left stays exact.
    for (int video = 1; video <= 9; ++video) {
        TimeManager::AddVideoBoosterTime(0, 3);
        EXPECT_DOUBLE_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(0, 3), std::min(video, 8) * 4 * 3600.0)
            << "video " << video;
    }
    EXPECT_DOUBLE_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(0, 2), 0);
}

TEST_F(TimeManagerTest, VideoBoostRunsDownWithTheClockAndRestartsAfterItEnded) {
    TimeManager& clock = CreateClock();
    TimeManager::AddVideoBoosterTime(2, 0);
    RunFor(90.0f, 0.25f);
    EXPECT_DOUBLE_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(2, 0), 4 * 3600.0 - 90);

    const engine::Ticks now = clock.dateTime.ticks();
    // Started 30 hours ago with a total of 4, this boost ran out long before now.
    Prefs().SetString("v_start_time_2_0", std::to_string(now - 30 * kHour));
    Prefs().SetString("v_total_time_2_0", std::to_string(4 * kHour));
    EXPECT_DOUBLE_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(2, 0), 0);
    TimeManager::AddVideoBoosterTime(2, 0);
    // A finished boost starts over from now with a plain 4 hours. Keeping the old start would
    // leave the new video's time already spent.
    EXPECT_EQ(Prefs().GetString("v_start_time_2_0"), std::to_string(now));
    EXPECT_EQ(Prefs().GetString("v_total_time_2_0"), std::to_string(4 * kHour));

    // 30 h left: the next video tops it up to exactly the maximum, counted from now.
    Prefs().SetString("v_total_time_2_0", std::to_string(30 * kHour));
    // The boost was restarted at now, so all 30 hours remain. 30 + 4 would be 34, which the limit
    // cuts to 32.
    TimeManager::AddVideoBoosterTime(2, 0);
    EXPECT_EQ(Prefs().GetString("v_start_time_2_0"), std::to_string(now));
    EXPECT_EQ(Prefs().GetString("v_total_time_2_0"), std::to_string(32 * kHour));
}

TEST_F(TimeManagerTest, TimersWithoutAClockReadAsNone) {
    // A start time that parses, so the -1 below comes from the missing clock and not from a
    // missing value. No clock is created in this test, and the static calls have to cope with
    // that.
    Prefs().SetString("dailyStartTime", "1000");
    TimeManager::SetLeftBuidingDeltaTime(0, 0);
    TimeManager::AddVideoBoosterTime(0, 0);
    TimeManager::OnResume("120");
    EXPECT_FLOAT_EQ(TimeManager::GetDailyTime(), -1);
    EXPECT_FLOAT_EQ(TimeManager::GetLeftBuidingDeltaTime(0, 0), 0);
    EXPECT_DOUBLE_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(0, 0), 0);
    EXPECT_FALSE(Prefs().HasKey("left_buiding_time_0_0"));
}

// --- against the game server stand-in ---------------------------------------------------

class ConfigFetchTest : public ClockFixture {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        engine::Http::Reset();
        // The address is set before any clock is created, because creating one sends the request
        // immediately.
        engine::HttpSettings::SetServer(server.Url());
    }

    // Frames of a millisecond of game time while a real socket answers, so the wait never
    // reaches the 60 s retry on the game's clock.
    static bool RunUntil(const std::function<bool()>& done) { return FrameDriver(0.001f).RunUntil(done); }

    // One server per test, so its request count starts from zero.
    GameServerStandIn server;
};

TEST_F(ConfigFetchTest, GoodReplySetsClockAndLevels) {
    server.SetReply(GameServerStandIn::Reply("2023-12-31 23:00:00", "rate#3#4", "piggy#a#b#7#8"));
    TimeManager& clock = CreateClock();
    // The reply comes over a socket in real time, so the test waits for the flag instead of
    // running a fixed number of frames.
    ASSERT_TRUE(RunUntil([&] { return clock.isNetworkTimeReady; }));
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(server.LastPackage(), "163");
    // The device shows 01:00 and the server 23:00 the evening before, two hours or 7200 seconds
    // apart.
    EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), 7200);
    EXPECT_EQ(ItemRateModel::popUplevels, (std::vector<int>{3, 4}));
    EXPECT_EQ(PiggyBankModel::openLevels, (std::vector<int>{7, 8}));
}

TEST_F(ConfigFetchTest, LateReplyLeavesTheClockOnDeviceTimeUntilItArrives) {
    TimeManager::SetPhoneTimeNetTimeDelta(3600);
    server.SetReply(GameServerStandIn::Reply("2024-06-01 12:00:00"));
    server.SetDelay(std::chrono::milliseconds(300));
    TimeManager& clock = CreateClock();
    // Twenty frames of a millisecond add 0.02 seconds of game time. With the server holding its
    // reply for 300 milliseconds, the clock is meanwhile still on device time.
    Frames(20, 0.001f);
    EXPECT_FALSE(clock.isNetworkTimeReady);
    EXPECT_EQ(clock.dateTime, DeviceLocalNow().AddSeconds(0.02));
    ASSERT_TRUE(RunUntil([&] { return clock.isNetworkTimeReady; }));
    // 12:00 plus the stored hour. The jump replaces the time shown so far, and the wait stops as
    // soon as the reply is in, before further frames add to it.
    EXPECT_EQ(clock.dateTime, At(2024, 6, 1, 13, 0, 0));
}

// Pairs a way for the server to fail with a piece of the log line that failure must produce.
struct UnusableReply {
    GameServerStandIn::Mode mode;
    const char* logged;
};

class UnusableReplyTest : public ConfigFetchTest, public ::testing::WithParamInterface<UnusableReply> {};

TEST_P(UnusableReplyTest, IsTreatedAsNoReplyAndRetriedAfter60Seconds) {
    server.SetMode(GetParam().mode);
    TimeManager& clock = CreateClock();
    // The log line is the sign that the bad answer has been handled. Checking the flag or the
    // preferences earlier would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return Logged(GetParam().logged); }));
    EXPECT_FALSE(clock.isNetworkTimeReady);
    EXPECT_FALSE(engine::Prefs::Get().HasKey("phone_net_time_delta"));

    // Switched only after the first failure, so the good reply can reach the game only through a
    // second request.
    server.SetReply(GameServerStandIn::Reply("2024-01-01 00:30:00"));
    RunFor(50.0f, engine::Engine::kMaxDeltaTime);
    // After about 50 seconds there is still one request. The next 10 seconds bring the retry,
    // whose answer again takes real time to arrive.
    EXPECT_EQ(server.RequestCount(), 1);
    RunFor(10.0f, engine::Engine::kMaxDeltaTime);
    ASSERT_TRUE(RunUntil([&] { return clock.isNetworkTimeReady; }));
    EXPECT_EQ(server.RequestCount(), 2);
}

std::string UnusableReplyName(const ::testing::TestParamInfo<UnusableReply>& info) {
    // Names are picked by position, so this list must keep the order and length of the values
    // below: a fourth reply needs a fourth name, or the index runs past the end. GoogleTest
    // accepts only letters, digits and underscores here.
    static const char* const kNames[] = {"Malformed", "Http500", "DroppedConnection"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Replies, UnusableReplyTest,
                         ::testing::Values(UnusableReply{GameServerStandIn::Mode::Malformed, "no valid server time"},
                                           UnusableReply{GameServerStandIn::Mode::Fail500, "(HTTP 500"},
                                           UnusableReply{GameServerStandIn::Mode::DropConnection,
                                                         "Configuration fetch failed"}),
                         UnusableReplyName);

} // namespace
