// The rewarded-video widgets: the watch-for-coins bar over a day and over midnight, the
// three looks of a video status button, and a video button that looks only when shown, on
// its own and on the panels that carry one.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/host/HostMessages.h"
#include "engine/io/Prefs.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/app/UIPanelType.h"
#include "game/app/UISuccessful.h"
#include "game/app/UITips.h"
#include "game/farm/FarmOfferPanels.h"
#include "game/farm/UICowVideo.h"
#include "game/farm/UIIdleSeeds.h"
#include "game/liveops/UIFreeGift.h"
#include "game/liveops/WheelTemplates.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/shop/VideoButton.h"
#include "game/shop/VideoGiftItem.h"
#include "game/shop/VideoStatus.h"
#include "game/shop/WatchAd.h"

namespace {

using engine::GameObject;

// Fixture with one WatchAd widget wired to its own slider, starting at noon on day 100. The watch
// count and its day are static state of WatchAd, so tests can also set them directly.
class WatchAdTest : public qvtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The day is set before the widget exists, so its first frame already sees day 100. The
        // slider is likewise assigned before that frame runs.
        SetDay(100);
        GameObject* go = GameObject::Create("WatchAd");
        slider = go->AddComponent<engine::Slider>();
        slider->SetRange(0, 1);
        widget = go->AddComponent<WatchAd>();
        widget->slider = engine::Ref<engine::Slider>(slider);
        Frames(1);
    }
    // Day 1 is 1 January, hence the minus one: day 100 is 99 days later, 10 April 2026. Noon keeps
    // the clock far from either midnight.
    static void SetDay(int dayOfYear) {
        Clock().dateTime = DateTime::FromParts(2026, 1, 1, 12, 0, 0)->AddSeconds((dayOfYear - 1) * 86400.0);
    }
    // The player taps the widget and the phone reports the video watched.
    void WatchOne() {
        widget->OnButtonWatchTaped();
        // The watched message below carries an empty text and cannot say which video it means. The
        // type recorded at the tap has to, so it is checked before the message goes out.
        EXPECT_EQ(SystemNotify::videoBonusType, VideoResquet::watch_get_coins_booster);
        engine::HostMessages::SendMessage("SystemNotify", "NotifyVideoWatched", "");
        Frames(1);
    }
    static int Boosts() { return BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_5M); }

    engine::Slider* slider = nullptr;
    WatchAd* widget = nullptr;
};

TEST_F(WatchAdTest, FiveVideosFillTheBarAndTheFifthAddsTheBoostThenCoins) {
    // Each video adds a fifth to the bar. The fifth one is left out of this loop because it pays
    // differently.
    const float bars[] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (float bar : bars) {
        // The payment is drawn at random, so the test measures the gain and holds the pop-up's
        // text against it instead of expecting a fixed sum.
        const int before = Data().GetCoinsCount();
        WatchOne();
        EXPECT_FLOAT_EQ(slider->value(), bar);
        EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coin);
        const int paid = Data().GetCoinsCount() - before;
        EXPECT_GE(paid, 2);
        EXPECT_LE(paid, 19);
        EXPECT_EQ(UISuccessful::content, std::to_string(paid) + " Gold Coins");
    }
    EXPECT_EQ(Boosts(), 0);

    const int beforeFifth = Data().GetCoinsCount();
    WatchOne();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(Boosts(), 1);
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Boost10x);
    EXPECT_EQ(UISuccessful::content, "10x income for 5m");
    EXPECT_EQ(Data().GetCoinsCount(), beforeFifth) << "the coins wait for the boost's pop-up";
    // Runs past the delay after which the held-back coins are paid. Only then does the pop-up's
    // type change from the boost to coins.
    RunFor(2.6f);
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coin);
    EXPECT_GT(Data().GetCoinsCount(), beforeFifth);

    // Beyond five the bar stays at 1.0 instead of growing to 1.2, and the coins come at once again
    // because no boost goes before them.
    const int beforeSixth = Data().GetCoinsCount();
    WatchOne();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(Boosts(), 1) << "one boost a day";
    EXPECT_GT(Data().GetCoinsCount(), beforeSixth);
}

TEST_F(WatchAdTest, TheFirstVideoAfterMidnightCountsForTheNewDay) {
    // Four leaves the count one short of the boost. If it carried over midnight, the next video
    // would be the fifth, filling the bar and adding a boost.
    for (int i = 0; i < 4; ++i) WatchOne();
    EXPECT_EQ(WatchAd::GettWatchTimes(), 4);
    SetDay(101); // the widget stayed open over midnight
    WatchOne();
    EXPECT_EQ(WatchAd::GettWatchTimes(), 1);
    EXPECT_EQ(WatchAd::GetLastWatchDay(), 101);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(Boosts(), 0) << "the old day's count does not reach its fifth video";
}

TEST_F(WatchAdTest, AStartOnAnotherDayEmptiesTheBar) {
    // The stored day, 99, differs from the clock's 100, so the refresh must drop the three videos
    // counted.
    WatchAd::SetLastWatchDay(99);
    WatchAd::SetWatchTimes(3);
    widget->RefreshContent();
    EXPECT_EQ(WatchAd::GettWatchTimes(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The year is not part of the day: a year later, on the same day, the count carries on.
    WatchAd::SetLastWatchDay(100);
    // The stored day now equals today's, so the two videos are kept and the bar shows 2 / 5 = 0.4.
    WatchAd::SetWatchTimes(2);
    widget->RefreshContent();
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

TEST_F(WatchAdTest, CoinDrawsStayWithinTheirBands) {
    int low = 0, high = 0;
    // With 2000 draws the limits below are loose: more than half must be at most 5, and more than
    // one in twenty at least 10. Draws from 6 to 9 would count for neither.
    for (int i = 0; i < 2000; ++i) {
        const int n = WatchAd::DrawCoins();
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 19);
        low += n <= 5;
        high += n >= 10;
    }
    EXPECT_GT(low, 1000) << "most draws are from the small band";
    EXPECT_GT(high, 100) << "the big band shows up";
}

// Fixture for the two components that show the phone's video state: a button with three child
// objects standing for the looks. The tests add the component themselves, since VideoStatus keeps
// looking while VideoButton looks only when shown.
class VideoLooksTest : public qvtest::ShopFixture {
protected:
    // In the looks expected below just one of the first three is true, and the button can be
    // pressed only together with ready.
    struct Looks {
        bool ready, loading, notReady, interactable;
    };
    void SetUp() override {
        ShopFixture::SetUp();
        GameObject* go = GameObject::Create("VideoStatus");
        button = go->AddComponent<engine::Button>();
        for (GameObject** look : {&ready, &loading, &notReady}) *look = GameObject::Create("look", go);
    }
    // The three looks must be assigned before the frame that starts the component, as its first
    // look already switches them on and off.
    VideoStatus* StartStatus() {
        auto* status = button->gameObject()->AddComponent<VideoStatus>();
        status->objReady = ready->ref();
        status->objLoading = loading->ref();
        status->objNotReady = notReady->ref();
        Frames(1);
        return status;
    }
    Looks Now() const {
        return {ready->activeSelf(), loading->activeSelf(), notReady->activeSelf(), button->interactable()};
    }
    // Compares field by field, so a failure names the look that is wrong.
    static void ExpectLooks(const Looks& got, const Looks& want) {
        EXPECT_EQ(got.ready, want.ready);
        EXPECT_EQ(got.loading, want.loading);
        EXPECT_EQ(got.notReady, want.notReady);
        EXPECT_EQ(got.interactable, want.interactable);
    }

    engine::Button* button = nullptr;
    GameObject* ready = nullptr;
    GameObject* loading = nullptr;
    GameObject* notReady = nullptr;
};

TEST_F(VideoLooksTest, StatusLoadsForTenRunsThenShowsNotReadyAndFollowsAReadyVideo) {
    StartStatus();
    // Values stand in the order ready, loading, not ready, interactable.
    const Looks loadingLook{false, true, false, false}, notReadyLook{false, false, true, false};
    ExpectLooks(Now(), loadingLook);
    RunFor(9.5f); // the runs at 1 s to 9 s
    ExpectLooks(Now(), loadingLook);
    RunFor(1.0f); // the run at 10 s
    ExpectLooks(Now(), notReadyLook);

    // Giving up on loading does not end the checks: a second later the ready video must show.
    SystemNotify::isVideoReady = true;
    RunFor(1.0f);
    ExpectLooks(Now(), {true, false, false, true});
    // Losing a video that was ready leads straight to the not-ready look, without another ten runs
    // of loading.
    SystemNotify::isVideoReady = false;
    RunFor(1.0f);
    ExpectLooks(Now(), notReadyLook);
}

TEST_F(VideoLooksTest, StatusStopsLookingOnceDestroyed) {
    VideoStatus* status = StartStatus();
    // Only the component goes. The button and the looks stay, so the test can still read them and
    // see that nothing switches them.
    GameObject::Destroy(status);
    Frames(1);
    SystemNotify::isVideoReady = true;
    // Two seconds would cover two of the once-a-second checks, had they gone on.
    RunFor(2.0f);
    EXPECT_FALSE(ready->activeSelf());
}

TEST_F(VideoLooksTest, ButtonLooksOnlyWhenShown) {
    auto* image = button->gameObject()->AddComponent<engine::Image>();
    auto* video = button->gameObject()->AddComponent<VideoButton>();
    // A tint that is neither white nor the greyed colour, so finding it on the image shows that it
    // came from this field.
    const engine::Color light{1, 0.9f, 0.4f, 1};
    video->materialFlowLight = light;
    Frames(1);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->color(), VideoButton::kGreyed);
    SystemNotify::isVideoReady = true;
    Frames(2);
    EXPECT_FALSE(button->interactable()) << "a video that got ready shows only at the next showing";

    // Switching the object off and on counts as a new showing, which is when the button looks at
    // the video state again.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(image->color(), light);

    SystemNotify::isVideoReady = false;
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->color(), VideoButton::kGreyed);
}

// The free gift's ten videos a day, counted by the device's local calendar day.
class FreeGiftDayTest : public qvtest::ShopFixture {
protected:
    // The fake clock replaces the device's before the gift is created, and it starts thirty
    // seconds before local midnight so that a short advance crosses into the next day. 4 February
    // is day 31 + 4 = 35.
    void SetUp() override {
        ShopFixture::SetUp();
        WheelTemplates::Register();
        clock = std::make_shared<engine::FakeDeviceClock>(0, kUtcOffset);
        engine::DeviceClock::Set(clock);
        SetLocal(2026, 2, 4, 23, 59, 30); // day 35
        // The tap counter starts at kExplainedTaps, which lets the test below count its own taps
        // on top of that.
        engine::Prefs::Get().SetInt(VideoGiftItem::kShowTimesKey, VideoGiftItem::kExplainedTaps);
        gift = WheelTemplates::FreeGift(GameObject::Create("Canvas"), {0, 0});
        SystemNotify::isVideoReady = true;
    }
    // The fake clock is set in UTC, so the offset is taken off the local time: 23:59:30 local
    // becomes 20:59:30 UTC on the same day.
    void SetLocal(int year, int month, int day, int hour, int minute, int second) {
        clock->Set(DateTime::FromParts(year, month, day, hour, minute, second)->ticks() -
                   engine::SecondsToTicks(kUtcOffset));
    }
    // A tap on the watch button; true when it asked the phone for a video.
    bool TapAskedForVideo() {
        // Emptied first, so a code found after the tap can only come from this tap.
        host->codes.clear();
        gift->OnButtonWatchTapd();
        Frames(1);
        const bool asked = !host->codes.empty();
        while (!Panels().OpenPanels().empty()) Panels().ClosePanel();
        return asked;
    }
    // Asks for the video directly instead of tapping the gift, so watching does not raise the tap
    // counter. The open panels are closed afterwards to give the next step a clear screen.
    void WatchFreeGems() {
        SystemPorting::OpenVideoAd(VideoResquet::free_gems);
        engine::HostMessages::SendMessage("SystemNotify", "NotifyVideoWatched", "");
        Frames(1);
        while (!Panels().OpenPanels().empty()) Panels().ClosePanel();
    }

    static constexpr std::int64_t kUtcOffset = 3 * 3600;
    std::shared_ptr<engine::FakeDeviceClock> clock;
    VideoGiftItem* gift = nullptr;
};

TEST_F(FreeGiftDayTest, TheTenthVideoOfADayEndsItsAllowanceAndLocalMidnightRenewsIt) {
    for (int i = 0; i < 9; ++i) WatchFreeGems();
    // This tap only asks for a video. No watched message follows, so the count stays at nine and
    // the next WatchFreeGems makes the tenth.
    EXPECT_TRUE(TapAskedForVideo()) << "nine watched: one more today";
    WatchFreeGems();
    // The key is the year followed by the day of the year, 2026 and 35, without padding.
    EXPECT_EQ(engine::Prefs::Get().GetInt("video_watch_times_202635"), 10);
    EXPECT_EQ(CoinsGained(), 100);
    EXPECT_FALSE(TapAskedForVideo());
    EXPECT_EQ(UITips::contentString, "Max times reached, come back tomorrow");
    // Two taps so far, the granted one and the refused one. The ten videos went round the button
    // and add nothing.
    EXPECT_EQ(engine::Prefs::Get().GetInt(VideoGiftItem::kShowTimesKey), VideoGiftItem::kExplainedTaps + 2)
        << "the refused tap still counts";

    // At local midnight it is 21:00 UTC on the 4th, so a day taken from UTC would still refuse the
    // tap.
    clock->Advance(30); // local midnight, still the 4th in UTC
    // Nothing is reset here: the new day reads a key of its own that has no count yet, and the old
    // day's ten stay stored.
    EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 0);
    EXPECT_TRUE(TapAskedForVideo());
    WatchFreeGems();
    EXPECT_EQ(engine::Prefs::Get().GetInt("video_watch_times_202636"), 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("video_watch_times_202635"), 10);

    // 5 February is day 36 in 2027 too, so only the year in the key keeps the one video of 2026
    // out of this count.
    SetLocal(2027, 2, 5, 12, 0, 0); // day 36 a year on is another day
    EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 0);
}

// The panels whose video button follows the phone's video state when they open.
class PanelVideoButtonTest : public qvtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        WheelTemplates::Register();
        FarmOfferPanels::Register();
    }
    // Each panel holds its button in a different member, so the cast picks the right one. A panel
    // of another type, or none at all, gives null.
    engine::Button* VideoButtonOf(UIPanelType type) {
        UIBasePanel* panel = Panels().GetPanel(type);
        if (auto* gift = dynamic_cast<UIFreeGift*>(panel)) return gift->objButtonWatch->GetComponent<engine::Button>();
        if (auto* seeds = dynamic_cast<UIIdleSeeds*>(panel)) return seeds->buttonVideo.Get();
        if (auto* cow = dynamic_cast<UICowVideo*>(panel)) return cow->buttonWatch.Get();
        return nullptr;
    }
    // Calls the end of the closing animation directly instead of waiting for it, then opens the
    // panel again. The panel must already exist, as the result of GetPanel is used unchecked.
    void Reopen(UIPanelType type) {
        Panels().GetPanel(type)->OnCloseAnimationFinshied();
        Panels().OpenPanel(type);
        Frames(1);
    }
};

TEST_F(PanelVideoButtonTest, AVideoButtonOpenedWithoutAVideoStaysGreyedUntilThePanelOpensAgain) {
    for (UIPanelType type : {UIPanelType::UIFreeGift, UIPanelType::UIIdleSeeds, UIPanelType::UICowVideo}) {
        SCOPED_TRACE(UIPanelTypeName(type));
        // The panels and the video state are shared, so without this the state left by one panel
        // would reach the next.
        FreshProcess();
        Panels().OpenPanel(type);
        Frames(1);
        // The pointer is used again after Reopen, so the test relies on closing to keep the
        // panel's objects alive.
        engine::Button* button = VideoButtonOf(type);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->IsInteractable());
        EXPECT_EQ(button->GetComponent<engine::Image>()->color(), VideoButton::kGreyed);
        // The text carries the state: "1" for a video ready, "0" for none.
        engine::HostMessages::SendMessage("SystemNotify", "NotifyVideoReady", "1");
        Frames(1);
        EXPECT_FALSE(button->IsInteractable()) << "the ready video shows at the next opening";
        Reopen(type);
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_EQ(button->GetComponent<engine::Image>()->color(), engine::Color::White());
        // Withdraws the video to check the other direction: reopening must also turn a usable
        // button back.
        engine::HostMessages::SendMessage("SystemNotify", "NotifyVideoReady", "0");
        Frames(1);
        Reopen(type);
        EXPECT_FALSE(button->IsInteractable());
    }
}

} // namespace
