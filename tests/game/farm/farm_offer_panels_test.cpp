#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HostMessages.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TickPrefs.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/farm/AllPacksItem.h"
#include "game/farm/BeePack.h"
#include "game/farm/UIAllPacks.h"
#include "game/farm/AllPacksModel.h"
#include "game/farm/CowVideoIcon.h"
#include "game/farm/DailyLoginFarmItem.h"
#include "game/farm/FarmOfferPanels.h"
#include "game/farm/FarmOfferWidgets.h"
#include "game/farm/FarmWidgetTemplates.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/RainItem.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/SickleItemModel.h"
#include "game/farm/UICowVideo.h"
#include "game/farm/UIDailyLoginFarm.h"
#include "game/farm/UIIdleSeeds.h"
#include "game/farm/UIMakeItRain.h"
#include "game/farm/VideoDoubleModelFarm.h"
#include "game/mall/management/BoosterDataManager.h"
#include "FarmOfferFixture.h"

namespace {

using engine::GameObject;

// The farm offers' panels over a panel root, their home-map widgets on a stand-in map.
class FarmOfferPanelsTest : public qvtest::FarmOfferFixture {
protected:
    void SetUp() override {
        FarmOfferFixture::SetUp();
        FarmOfferPanels::Register();
        UIRootView::Create();
        SystemNotify::Create();
        // This count and the two UIIdleSeeds values below are static and outlive a test, so a
        // leftover from one would change the next.
        OnlyOneGuide::count = 0;
        UIIdleSeeds::idleSeeds = BigNum("1.23K");
        UIIdleSeeds::totolSeconds = 0;
    }
    void TearDown() override {
        OnlyOneGuide::count = 0;
        FarmOfferFixture::TearDown();
    }

    template <class P>
    static P* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        return dynamic_cast<P*>(UIManager::Instance().GetPanel(kind));
    }
    static bool Showing(UIPanelType kind) { return UIManager::IsShowing(UIManager::Instance().GetPanel(kind)); }
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text.Get() ? text->text() : "<none>"; }
    // Looks at the whole chain of parents: an object that is switched on under a hidden parent
    // counts as not active.
    static bool Active(const engine::Ref<GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    static BigNum Cash() { return DataManager::Instance().GetCurrentCash(); }

    // The host shows every asked video at once and reports it watched.
    static void VideoReady() { SystemNotify::isVideoReady = true; }
    // Sends the message by object and method name, as the host does. It arrives at the moment of
    // the call, so a test chooses when the video ends.
    static void WatchAsked() { engine::HostMessages::Deliver("SystemNotify", "NotifyVideoWatched", ""); }
};

// ---- idle seeds

TEST_F(FarmOfferPanelsTest, IdleSeedsGrantAToolPerHourAwayUpToFive) {
    struct Case {
        int seconds;
        bool group;
        const char* tools;
    };
    // Tools are whole hours, five at most. 3599 s is no full hour and hides the group, 17999 s is
    // still four, and six hours or 25 hours give five.
    const Case cases[] = {{3599, false, "+0"}, {3600, true, "+1"}, {17999, true, "+4"},
                          {18000, true, "+5"}, {21600, true, "+5"}, {90000, true, "+5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        UIIdleSeeds::totolSeconds = c.seconds;
        auto* panel = Open<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
        EXPECT_EQ(Active(panel->objVerticalShovelAndSickle), c.group);
        EXPECT_EQ(Active(panel->objPlus), c.group);
        EXPECT_EQ(Shown(panel->textShovelCount), c.tools);
        EXPECT_EQ(Shown(panel->textSickleCount), c.tools);
        // Closed so that the next case is a new opening with its own seconds.
        UIManager::Instance().ClosePanel();
    }
}

TEST_F(FarmOfferPanelsTest, AVideoAskedFromThePanelDoublesItsRewardOnce) {
    VideoReady();
    // Five hours give five of each tool, so the doubled panel must read +10, and the 1.23K seeds
    // 2.46K. A second doubling from the repeated report would show as +20.
    UIIdleSeeds::totolSeconds = 5 * 3600;
    auto* panel = Open<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
    panel->OnButtonVideoTaped();
    WatchAsked();
    WatchAsked(); // a second report for the same ask
    RunFor(1.1f);
    EXPECT_EQ(Shown(panel->textShovelCount), "+10");
    EXPECT_EQ(Shown(panel->textIdleSeeds), "2.46K");
    EXPECT_TRUE(panel->buttonAwesome->gameObject()->activeSelf()) << "Awesome follows the doubling";
    EXPECT_FALSE(panel->buttonCollect->gameObject()->activeSelf());

    // Asked, then the panel closed and opened again: the late report finds a new opening.
    UIManager::Instance().ClosePanel();
    panel = Open<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
    panel->OnButtonVideoTaped();
    UIManager::Instance().ClosePanel();
    panel = Open<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
    // Called directly on the second opening, which never asked for a video. The request belonged
    // to the opening before it, so the reward stays at +5.
    panel->VideoFinished();
    EXPECT_FALSE(panel->IsDoubled());
    EXPECT_EQ(Shown(panel->textShovelCount), "+5");
}

TEST_F(FarmOfferPanelsTest, CollectPaysWhatIsShownCoinByCoinAndActsOnce) {
    // The coins fly to this counter, and each pays its share of the cash when it lands.
    FarmWidgetTemplates::Counters(GameObject::Create("Map"), {0, 400});
    UIIdleSeeds::totolSeconds = 2 * 3600;
    const BigNum before = Cash();
    auto* panel = Open<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
    panel->OnButtonCollectSeedsTaped();
    panel->OnButtonCollectSeedsTaped(); // Awesome, or a second tap
    // Asking for a video after collecting must not double anything, since the reward is already
    // being paid out.
    panel->OnButtonVideoTaped();
    EXPECT_EQ(ShovelItemModel::Instance().Count(), 2) << "the tools come at once, once";
    EXPECT_EQ(SickleItemModel::Instance().Count(), 2);
    EXPECT_EQ((Cash() - before).GetStringForShow(), "0") << "the cash only as the coins land";
    RunFor(1.1f);
    EXPECT_TRUE(Showing(UIPanelType::UIIdleSeeds));
    // 1.5 s after the tap. The look at 1.1 s came before the close began, so the two checks
    // enclose the 1.2 s.
    RunFor(0.4f);
    EXPECT_FALSE(Showing(UIPanelType::UIIdleSeeds)) << "its close starts 1.2 s after the tap";
    RunFor(1.8f);
    // Each coin carries a tenth of the shown amount, 1230 / 10 = 123, so the sum matches the text
    // the player saw.
    EXPECT_EQ((Cash() - before).GetStringForShow(), "1.23K") << "ten coins of 123, not the unrounded seeds";
    EXPECT_EQ(ShovelItemModel::Instance().Count(), 2);
}

TEST_F(FarmOfferPanelsTest, CoinsWhoseCounterGoesPayTheirShareAtOnce) {
    GameObject* map = GameObject::Create("Map");
    FarmWidgetTemplates::Counters(map, {0, 400});
    const BigNum before = Cash();
    auto* panel = Open<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
    panel->OnButtonCollectSeedsTaped();
    RunFor(0.9f); // every coin handed over, none landed
    EXPECT_EQ((Cash() - before).GetStringForShow(), "0");
    // Takes the counter away while all ten coins are in the air. They have nowhere to land, so
    // their cash has to be paid now.
    GameObject::Destroy(map);
    Frames(2);
    EXPECT_EQ((Cash() - before).GetStringForShow(), "1.23K");
    // Long enough for the coins to have landed in an undisturbed flight, where a second payment
    // would show.
    RunFor(3.0f);
    EXPECT_EQ((Cash() - before).GetStringForShow(), "1.23K") << "nothing paid twice";
}

// ---- farm login

TEST_F(FarmOfferPanelsTest, TheLoginPanelMarksTheDayReachedAndCollectsOncePerDay) {
    auto* panel = Open<UIDailyLoginFarm>(UIPanelType::UIDailyLoginFarm);
    EXPECT_EQ(Shown(panel->textDays[0]), "Today");
    EXPECT_FALSE(Active(panel->itemChecks[0]));
    EXPECT_EQ(Shown(panel->textDays[1]), "Day 2");
    EXPECT_TRUE(panel->buttonCollect->interactable());
    // Nothing has been claimed yet, so the reward is due and the wait is zero.
    EXPECT_EQ(Shown(panel->textNextRewardTime), "Next reward in 0s ");

    panel->OnButtonCollectTaped();
    panel->OnButtonCollectTaped();
    EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_10M), 1)
        << "two taps grant once";
    EXPECT_EQ(UISuccessfulSolitaire::content, "2x income for 10M");
    EXPECT_EQ(UISuccessfulSolitaire::type, UISuccessfulSolitaireType::Boost2x);
    EXPECT_EQ(Shown(panel->textDays[0]), "Today");
    EXPECT_TRUE(Active(panel->itemChecks[0]));
    EXPECT_FALSE(panel->buttonCollect->interactable());
    // The fixture's clock stands at noon, and the next claim is due at midnight.
    EXPECT_EQ(Shown(panel->textNextRewardTime), "Next reward in 12h 0s ");

    // Six more claims, each a day after the last, finish the round. The marks of the earlier days
    // must stay on until the seventh.
    for (int day = 2; day <= 7; ++day) {
        Advance(86400);
        panel->OnButtonCollectTaped();
    }
    for (int day = 0; day < 7; ++day) EXPECT_TRUE(Active(panel->itemChecks[static_cast<size_t>(day)])) << day;
    EXPECT_EQ(Shown(panel->textDays[6]), "Today");
    // The frame marks only the day reached, unlike the checks, which stay on all claimed days.
    EXPECT_TRUE(Active(panel->itemFrames[6]));
    EXPECT_FALSE(Active(panel->itemFrames[0]));

    // With nine levels the model answers -1 for the time left, and the panel turns that into an
    // empty text.
    OpenLevels(9);
    panel->RefreshContent();
    EXPECT_EQ(Shown(panel->textNextRewardTime), "") << "no time to count while the login is closed";
}

TEST_F(FarmOfferPanelsTest, TheLoginButtonShowsExactlyWhileTheLoginIsValid) {
    OpenLevels(9);
    GameObject* map = GameObject::Create("Map");
    FarmOfferWidgets::AddTo(map);
    Frames(1);
    auto* item = map->FindChild("DailyLoginFarmItem")->GetComponent<DailyLoginFarmItem>();
    EXPECT_FALSE(Active(item->objItem));
    OpenLevels(10);
    RunFor(1.1f); // the clock's second tick announces the claim due
    EXPECT_TRUE(Active(item->objItem));
    EXPECT_TRUE(Active(item->objTips));
    EXPECT_FALSE(Active(item->countdownBox));
    // Claimed on the model and not through the panel, so the button has to notice the change at
    // its own next tick.
    DailyLoginFarmModel::Instance().Claim();
    RunFor(1.1f);
    EXPECT_FALSE(Active(item->objTips));
    EXPECT_TRUE(Active(item->countdownBox));
    // More than a second has passed since noon, so just under twelve hours remain. Only the hours
    // are compared, as the seconds depend on how many frames ran.
    EXPECT_EQ(Shown(item->textLeftTime).substr(0, 3), "11:");
    item->OnButtonOpenTaped();
    EXPECT_TRUE(Showing(UIPanelType::UIDailyLoginFarm));
}

// ---- rain

TEST_F(FarmOfferPanelsTest, TheRainPanelSellsRainAndCountsItDown) {
    VideoReady();
    auto* panel = Open<UIMakeItRain>(UIPanelType::UIMakeItRain);
    EXPECT_EQ(Shown(panel->textTitle), "Make it rain!");
    EXPECT_EQ(Shown(panel->textTime), "4 hours!");
    panel->OnButtonVideoTaped();
    WatchAsked();
    // The panel changes within the report itself; no frame runs between it and these checks.
    EXPECT_EQ(Shown(panel->textTitle), "It's raining!");
    EXPECT_EQ(Shown(panel->textContent), "All profits 2X!");
    EXPECT_EQ(Shown(panel->textTime), "4h 0s ");
    RunFor(1.05f);
    // 4 h less 1.05 s is 14398.95 s. The fraction is dropped, which leaves 14398 s, or 3h 59m 58s.
    EXPECT_EQ(Shown(panel->textTime), "3h 59m 58s ") << "counted down, in whole seconds, while open";
}

TEST_F(FarmOfferPanelsTest, TheCloudShowsFromSevenLevelsAndDropsItsArrowAtTheFirstTap) {
    // The cloud needs seven open levels although the rain model is already valid from three, so
    // the widget has a limit of its own.
    OpenLevels(6);
    GameObject* map = GameObject::Create("Map");
    FarmOfferWidgets::AddTo(map);
    Frames(1);
    auto* rain = map->FindChild("RainItem")->GetComponent<RainItem>();
    EXPECT_FALSE(Active(rain->objCloud));
    OpenLevels(7);
    RunFor(1.1f);
    EXPECT_TRUE(Active(rain->objCloud));
    EXPECT_EQ(OnlyOneGuide::count, 1) << "its arrow holds the gate";
    rain->OnButtonTaped();
    EXPECT_TRUE(Showing(UIPanelType::UIMakeItRain));
    EXPECT_EQ(OnlyOneGuide::count, 0);
    // A further tick would bring the arrow back if the tap had only hidden it.
    RunFor(1.1f);
    EXPECT_EQ(OnlyOneGuide::count, 0) << "withdrawn for good";

    // Rain is started on the model here, so the widget must find it by its own tick. A second
    // later the four hours have dropped to 3h and some minutes.
    VideoDoubleModelFarm::Instance().AddDoubleTime();
    RunFor(1.1f);
    EXPECT_TRUE(Active(rain->gameObjectRain));
    EXPECT_EQ(Shown(rain->textTime).substr(0, 3), "3h ");
    Clock().isNetworkTimeReady = false;
    RunFor(1.1f);
    EXPECT_FALSE(Active(rain->objCloud)) << "no cloud without the server time";
}

// ---- cow

TEST_F(FarmOfferPanelsTest, TheCowWalksAt120sThenEvery360sWhileAVideoIsReady) {
    GameObject* map = GameObject::Create("Map");
    FarmOfferWidgets::AddTo(map);
    Frames(1);
    auto* cow = map->FindChild("CowVideoIcon")->GetComponent<CowVideoIcon>();
    const engine::Vec3 start = cow->pathNodes.front()->transform().position();
    const engine::Vec3 end = cow->pathNodes.back()->transform().position();
    // Reads the position anew at each call, so the checks below follow the cow as it moves.
    auto x = [cow] { return cow->objCow->transform().position().x; };
    EXPECT_FLOAT_EQ(x(), start.x);
    // Passes the first walk time, 120 s, with no video ready. That walk is lost and not made up
    // for later, so the cow stands still until the next one.
    RunFor(125, 0.25f);
    EXPECT_FLOAT_EQ(x(), start.x) << "no video ready: the walk is skipped";
    VideoReady();
    // 125 + 355 = 480 s, which is the first walk time of 120 s plus one interval of 360 s.
    RunFor(355, 0.25f); // t = 480 s, the second walk
    RunFor(10, 0.25f);
    EXPECT_GT(std::abs(x() - start.x), 10) << "on its way";
    // 35 s after the walk began the cow has reached the end of its path.
    RunFor(25, 0.25f);
    EXPECT_FLOAT_EQ(x(), end.x) << "it stays at the last node";
    cow->OnButtonCowTaped();
    EXPECT_TRUE(Showing(UIPanelType::UICowVideo));
}

TEST_F(FarmOfferPanelsTest, TheCowRewardClosesOnlyTheCowPanel) {
    VideoReady();
    auto* cow = Open<UICowVideo>(UIPanelType::UICowVideo);
    EXPECT_EQ(Shown(cow->textRevenue), "Revenue x4");
    EXPECT_EQ(Shown(cow->TextDuration), "Duration 5m");
    cow->OnButtonWatchTaped();
    // The rain panel is now on top. A reward that closed the topmost panel would close this one
    // and leave the cow's open.
    UIManager::Instance().OpenPanel(UIPanelType::UIMakeItRain); // opened over it meanwhile
    WatchAsked();
    EXPECT_FALSE(Showing(UIPanelType::UICowVideo));
    EXPECT_TRUE(Showing(UIPanelType::UIMakeItRain));
    // The booster granted matches the panel's promise: four times the revenue for five minutes.
    EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_4X, BOOSTER_TIME::BOOSTER_TIME_5M), 1);
    EXPECT_EQ(UISuccessful::title, "You have Got");
    EXPECT_EQ(UISuccessful::content, "x4 for 5m");
}

// ---- packs

TEST_F(FarmOfferPanelsTest, PacksShowOnlyWhileTheirOffersRun) {
    GameObject* map = GameObject::Create("Map");
    FarmOfferWidgets::AddTo(map);
    Frames(1);
    auto* item = map->FindChild("AllPacksItem")->GetComponent<AllPacksItem>();
    EXPECT_FALSE(Active(item->objButton)) << "nothing starts an offer";
    auto* packs = Open<UIAllPacks>(UIPanelType::UIAllPacks);
    for (const auto& pack : packs->objPacks) EXPECT_FALSE(Active(pack));
    // Closed here and opened again once offers run, so the second look is at a fresh opening.
    UIManager::Instance().ClosePanel();

    // The end times are written directly, as in this setup nothing else starts an offer.
    TickPrefs::Set(AllPacksModel::EndKey(AllPackType::BigBeePack), Clock().dateTime.AddSeconds(500).ticks());
    TickPrefs::Set(AllPacksModel::EndKey(AllPackType::SmallBeePack), Clock().dateTime.AddSeconds(200).ticks());
    RunFor(1.05f);
    ASSERT_TRUE(Active(item->objButton));
    // After 1.05 s the shorter offer has 198.95 s left, shown as 198 s, or 3 min 18 s.
    EXPECT_EQ(Shown(item->textLeftTime), "00:03:18") << "the 200 s offer leads";
    // A green part of zero stands for the red text here; 198 s is below the limit of 300 s.
    EXPECT_EQ(item->textLeftTime->color().g, 0) << "red in the last five minutes";
    packs = Open<UIAllPacks>(UIPanelType::UIAllPacks);
    EXPECT_TRUE(Active(packs->objPacks[0]));
    EXPECT_FALSE(Active(packs->objPacks[1]));
    auto* big = packs->objPacks[0]->GetComponent<BeePack>();
    Frames(1);
    EXPECT_EQ(Shown(big->textTitle), "Big bee pack");
    EXPECT_EQ(Shown(big->textItemCount[2]), "2h");
    EXPECT_EQ(Shown(big->textPrrice[1]), "$5.99");
    auto* mid = packs->objPacks[1]->GetComponent<BeePack>();
    // The middle pack is hidden because its offer does not run, so the test refreshes it by hand.
    mid->RefreshContent();
    EXPECT_EQ(Shown(mid->textLeftTime), "00:00:00") << "never ran";
    // The two texts mirror the model's two answers: 0 for an offer that never ran gives zeros, and
    // -1 for an ended one gives no text.
    TickPrefs::Set(AllPacksModel::EndKey(AllPackType::MidBeePack), Clock().dateTime.AddSeconds(-1).ticks());
    mid->RefreshContent();
    EXPECT_EQ(Shown(mid->textLeftTime), "") << "an ended offer has no time to show";
}

} // namespace
