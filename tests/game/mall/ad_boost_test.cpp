/*
 * Checks the ad boost in three layers: the timer's arithmetic at fixed instants, the model that
 * stores one timer per pair of cash type and building, and the panel that shows it. In the panel
 * tests a tap on the watch button goes to the scripted host, whose reply reaches SystemNotify as a
 * watched video; the model then holds the longer boost and the panel picks it up at its next
 * refresh. The model needs a TimeManager before a video can count, so the tests that add one
 * create it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/mall/management/UIAdBoost.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/AdBoostModel.h"
#include "support/GameFixture.h"

namespace {

constexpr engine::Ticks kHour = engine::kTicksPerHour;
// An arbitrary instant, large enough that the cases can go tens of hours back and stay positive.
constexpr engine::Ticks kNow = 700'000 * kHour;
constexpr engine::Ticks kVideo = 4 * kHour;
// The cap equals eight videos of four hours each.
constexpr engine::Ticks kCap = 32 * kHour;

TEST(AdBoostTimerTest, TimeLeftNeverExceedsTheBoostsLength) {
    struct Case { const char* name; AdBoostTimer timer; double left; };
    // Each timer is a start and a length, and the time left is start plus length minus now, held
    // between 0 and the length. A start ten hours ahead would give 14 hours, so it is cut to 4.
    const Case cases[] = {
        {"never ran", {0, 0}, 0},
        {"running", {kNow - kHour, 4 * kHour}, 3 * 3600.0},
        {"ended", {kNow - 5 * kHour, 4 * kHour}, 0},
        {"ends right now", {kNow - 4 * kHour, 4 * kHour}, 0},
        {"clock set back before the start", {kNow + 10 * kHour, 4 * kHour}, 4 * 3600.0},
        {"negative stamp", {-5, 4 * kHour}, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.timer.LeftSeconds(kNow), c.left) << c.name;
}

TEST(AdBoostTimerTest, EachVideoLeavesTheSmallerOfLeftPlusOneVideoAndTheCap) {
    AdBoostTimer timer;
    // The videos come at the same instant, so the time left climbs by 4 hours to 32 at the eighth,
    // and the ninth adds nothing.
    for (int video = 1; video <= 9; ++video) {
        timer = timer.AfterVideo(kNow, kVideo, kCap);
        EXPECT_DOUBLE_EQ(timer.LeftSeconds(kNow), std::min(video, 8) * 4 * 3600.0) << "video " << video;
    }
    struct Case { const char* name; AdBoostTimer before; AdBoostTimer after; };
    // A running boost with 3 hours left keeps its start and grows to a length of 8, leaving 7.
    // With 30 hours left, 34 would pass the cap, so it becomes 32 from now. A start 50 hours ahead
    // counts as 4 hours left, giving 8 from now.
    const Case cases[] = {
        {"ended yesterday restarts at the clock", {kNow - 30 * kHour, 4 * kHour}, {kNow, kVideo}},
        {"running lengthens, start kept", {kNow - kHour, 4 * kHour}, {kNow - kHour, 8 * kHour}},
        {"near the cap is topped up from now", {kNow, 30 * kHour}, {kNow, kCap}},
        {"start after the clock is re-anchored", {kNow + 50 * kHour, 4 * kHour}, {kNow, 8 * kHour}},
    };
    for (const Case& c : cases) {
        const AdBoostTimer after = c.before.AfterVideo(kNow, kVideo, kCap);
        // Start and length are compared separately because different pairs can leave the same
        // time: 8 hours begun an hour ago and 7 hours begun now both leave 7.
        EXPECT_EQ(after.start, c.after.start) << c.name;
        EXPECT_EQ(after.total, c.after.total) << c.name;
    }
}

class AdBoostModelTest : public qvtest::GameFixture {};

TEST_F(AdBoostModelTest, VideosOfOneMallLeaveTheOthersAndSurviveInTheStore) {
    TimeManager::CreatTimeManager();
    // No frame runs between this reading and the video, so the stored start can be compared
    // exactly.
    const engine::Ticks now = TimeManager::Instance()->dateTime.ticks();
    EXPECT_TRUE(AdBoostModel::AddVideo(1, 4));
    EXPECT_EQ(engine::Prefs::Get().GetString("v_start_time_1_4"), std::to_string(now));
    EXPECT_EQ(engine::Prefs::Get().GetString("v_total_time_1_4"), std::to_string(kVideo));
    EXPECT_DOUBLE_EQ(AdBoostModel::GetTimeLeftSeconds(1, 4), 4 * 3600.0);
    EXPECT_DOUBLE_EQ(AdBoostModel::GetTimeLeftSeconds(1, 3), 0);
    EXPECT_DOUBLE_EQ(AdBoostModel::BoostFactor(), 2.0) << "no research";

    // The clock goes back a day: the boost still has only its own four hours.
    TimeManager::Instance()->dateTime = TimeManager::Instance()->dateTime.AddTicks(-24 * kHour);
    // The start now lies a day ahead of the clock, which would leave 28 hours without the limit to
    // the boost's own length.
    EXPECT_DOUBLE_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(1, 4), 4 * 3600.0);
}

// No TimeManager is created here, so the video is refused and nothing is written to the
// preferences.
TEST_F(AdBoostModelTest, NoClockNoBoost) {
    EXPECT_FALSE(AdBoostModel::AddVideo(0, 0));
    EXPECT_FALSE(engine::Prefs::Get().HasKey("v_start_time_0_0"));
    EXPECT_DOUBLE_EQ(AdBoostModel::GetTimeLeftSeconds(0, 0), 0);
}

class UIAdBoostTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UIAdBoost::Register();
        host = std::make_shared<engine::ScriptedHost>();
        // The host answers a request for an ad with the message that it was watched, so no real ad
        // is needed. SystemNotify has to exist under that name to receive it.
        host->OnCode(SystemPorting::ANDROID_MSG_SHOW_VIDEO_AD, {{"SystemNotify", "NotifyVideoWatched", ""}});
        qorvane::Game::SetHost(host);
        engine::GameObject::Create(UIManager::kRootName);
        TimeManager::CreatTimeManager();
        SystemNotify::Create();
        // Cash type and building are different and not zero, so swapped or defaulted values would
        // boost another mall and fail the test.
        DataManager::Instance().SetCurrentCashType(2);
        DataManager::Instance().SetCurrentBuilding(1);
    }
    UIAdBoost& Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIAdBoost);
        Frames(1);
        return *UIAdBoost::Instance();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.Get()->text(); }
    static bool Shown(const engine::Ref<engine::Text>& t) { return t.Get()->gameObject()->activeSelf(); }
    std::shared_ptr<engine::ScriptedHost> host;
};

TEST_F(UIAdBoostTest, TimeTextCountsWholeHoursPastADay) {
    // Seconds are cut, not rounded, so 59.9 reads 59s. Hours do not roll over into days: 115200 /
    // 3600 = 32. A negative time reads as zero.
    for (const auto& [left, text] : std::vector<std::pair<double, std::string>>{
             {0, "0h 0m 0s"}, {59.9, "0h 0m 59s"}, {9000, "2h 30m 0s"}, {115200, "32h 0m 0s"}, {-3, "0h 0m 0s"}}) {
        EXPECT_EQ(UIAdBoost::TimeText(left), text) << left;
    }
}

TEST_F(UIAdBoostTest, WatchingAVideoBoostsTheCurrentMallAndThePanelFollows) {
    UIAdBoost& panel = Open();
    EXPECT_EQ(TextOf(panel.textTitle), "x2 Ad Boost");
    EXPECT_EQ(TextOf(panel.textContent), "x2 income for 4 hours");
    EXPECT_TRUE(Shown(panel.textWatch));
    EXPECT_FALSE(Shown(panel.textTime));

    panel.OnButtonWatchTaped();
    Frames(1);
    EXPECT_TRUE(Shown(panel.textWatch)) << "the panel catches up at its next second";
    RunFor(1.0f);
    // The two-second margin covers the game time that passes between the video and this check.
    EXPECT_NEAR(AdBoostModel::GetTimeLeftSeconds(2, 1), 4 * 3600.0, 2);
    EXPECT_EQ(AdBoostModel::GetTimeLeftSeconds(0, 0), 0);
    EXPECT_TRUE(Shown(panel.textTime));
    EXPECT_FALSE(Shown(panel.textWatch));
    EXPECT_EQ(TextOf(panel.textContent), "x2 income for an additional 4 hours");
    // A little of the four hours is already gone, so the text starts with 3h. The rest depends on
    // the frames run and is not compared.
    EXPECT_EQ(TextOf(panel.textTime).substr(0, 3), "3h ");
}

TEST_F(UIAdBoostTest, OpeningFinishesTheReadyVideoBoostStep) {
    // The step is made ready before the panel opens, since opening is what finishes it.
    DataManager::Instance().SetGuideReady(GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST, true);
    Open();
    EXPECT_TRUE(DataManager::Instance().IsGuideFinish(GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST));
}

} // namespace
