// The wheel panels as the player taps them: a spin runs once per tap, only when the model
// allows it, pays when the wheel stands and never twice; and the ways into them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/DeviceDayKey.h"
#include "game/app/TickPrefs.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/UITips.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIPowerUps.h"
#include "game/liveops/DailyBoosterWheelItem.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/LuckyWheelModel.h"
#include "game/liveops/UIBonus.h"
#include "game/liveops/UIDailyBoosterWheel.h"
#include "game/liveops/UIFreeGift.h"
#include "game/liveops/UILuckyWheel.h"
#include "game/liveops/UIWinMovesWheel.h"
#include "game/liveops/WheelTemplates.h"
#include "game/liveops/WinMovesWheelModel.h"
#include "game/shop/VideoGiftItem.h"
#include "WheelFixture.h"

namespace {

using engine::GameObject;
using K = UIPanelType;

// Fixture that drives the panels by calling their tap handlers directly, moves the game on with
// Frames, and reads the outcome from coin and booster counts, the open panels, the captured log
// and the scripted host. gtest builds a new fixture object for each test, so the host's records
// start empty.
class WheelPanelsTest : public qvtest::WheelFixture {
protected:
    // The base set-up comes first because the rest is put on top of the state it prepares. The
    // templates have to be registered before a test opens a panel built from them.
    void SetUp() override {
        WheelFixture::SetUp();
        AppTemplates::Register();
        ProgressionTemplates::Register();
        WheelTemplates::Register();
        UIRootView::Create();
        qorvane::Game::SetHost(host);
    }
    template <class T>
    T* Open(K kind) {
        // A frame passes between opening and lookup, so the panel is handed out after it has had
        // one. The cast gives null for a missing panel and also for one of another type, so the
        // result should be asserted before use.
        UIManager::Instance().OpenPanel(kind);
        Frames(1);
        return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    // The last entry of the open list counts as the top one. With nothing open the answer is "",
    // which the free gift tests use both as an expected value and to end their closing loops.
    static std::string TopPanel() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? "" : open.back()->gameObject()->name();
    }
    // An unset reference counts as not showing, and so does an active object under an inactive
    // parent.
    static bool Showing(const engine::Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
    // The coin count is changed by a difference, so the wanted total is turned into one: going
    // from 56 to 69 passes 13.
    static void SetCoins(int n) { DataManager::Instance().ChangeCoinsCount(n - Coins()); }
    static int Boosters(BoosterType t) { return BoosterModel::Instance().GetCount(t); }
    // Frames until the wheel stands.
    int SpinOut(const RewardWheelPanel& wheel) {
        int frames = 0;
        // The 2000-frame limit ends the loop for a wheel that keeps turning; a full spin takes
        // about 314. A wheel already at rest gives 0.
        while (wheel.Spinning() && frames < 2000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Seeds the draw so that the next spin of a seven-sector wheel lands on a sector that
    // `want` accepts.
    static int SeedNextSector(bool (*want)(int)) {
        // Seeds are tried from 1 upwards until the first draw is accepted, so `want` must accept
        // at least one of 0 to 6 or the search does not end.
        for (std::uint32_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            const int k = engine::Random::Range(0, 7);
            if (want(k)) {
                // The trial draw has used up the first number, so the seed is set again for the
                // panel's spin to draw the same one. This works only while the sector is the first
                // thing a spin draws, with the same range.
                engine::Random::Seed(seed);
                return k;
            }
        }
    }
    // How far past sector k's centre the wheel stands, the way round that is shorter.
    static float OffCentre(const RewardWheelPanel& wheel, int k) {
        // Sector centres lie 45 degrees apart and whole turns are dropped. For k = 2 and a
        // rotation of 5470, 5470 - 90 = 5380, fmod leaves 340, and the shorter way round is -20.
        const float a = std::fmod(wheel.rectTransformWheel->transform().localRotation() - 45.0f * k, 360.0f);
        return a >= 180 ? a - 360 : a;
    }

    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
};

TEST_F(WheelPanelsTest, TheDailyWheelSpinsOncePaysWhenItStandsAndThenSaysComeBackLater) {
    auto* wheel = Open<UIDailyBoosterWheel>(K::UIDailyBoosterWheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->buttonSpin->IsInteractable());
    EXPECT_FALSE(Showing(wheel->objComeBackLater));

    wheel->OnButtonSpinTaped();
    ASSERT_TRUE(wheel->Spinning());
    // The prize is settled at the tap, long before the wheel stands, so it can be noted here and
    // compared with what is paid later.
    const int k = wheel->rewardId;
    const BoosterType won = DailyBoosterWheelModel::rewardItems[static_cast<size_t>(k)];
    EXPECT_FALSE(wheel->buttonSpin->IsInteractable());
    EXPECT_FALSE(wheel->buttonClose->IsInteractable());
    // A second spin would set a new end angle, so an unchanged one shows that the extra tap was
    // ignored.
    const float target = wheel->spin.endAngle;
    wheel->OnButtonSpinTaped(); // a tap while it turns
    EXPECT_EQ(wheel->spin.endAngle, target);

    // 314 is what the bare spin needs for fifteen turns at 60 frames a second. The margin of 2
    // allows for the sector's angle and the jitter on top of those turns.
    EXPECT_NEAR(SpinOut(*wheel), 314, 2);
    EXPECT_EQ(Boosters(won), 1);
    EXPECT_EQ(TopPanel(), "UISuccessfulSolitaire");
    // The pop-up's type is the booster's number plus 5, so booster 0 maps to type 5. Reordering
    // either enum breaks this pairing.
    EXPECT_EQ(UISuccessfulSolitaire::type, static_cast<UISuccessfulSolitaireType>(static_cast<int>(won) + 5));
    // The jitter runs from -20 to 19 degrees and the wheel may settle up to a degree short of its
    // target, which widens only the lower bound, to -21.
    EXPECT_GE(OffCentre(*wheel, k), -21);
    EXPECT_LE(OffCentre(*wheel, k), 19);

    // The button is usable again until the refresh, but the day's spin is spent.
    EXPECT_TRUE(wheel->buttonSpin->IsInteractable());
    UIManager::Instance().ClosePanel(); // the pop-up
    wheel->OnButtonSpinTaped();
    // 400 frames are more than a whole spin takes, so a spin started by mistake would have ended
    // and paid by now.
    Frames(400);
    EXPECT_EQ(Boosters(won), 1);
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_FALSE(Showing(wheel->buttonSpin->gameObject()->ref()));
    EXPECT_TRUE(Showing(wheel->objComeBackLater));
    EXPECT_TRUE(wheel->buttonClose->IsInteractable());
}

TEST_F(WheelPanelsTest, AfterFiveCardsTheWinMovesLabelFollowsTheModelAndTheNextSpinIsPaid) {
    SetCoins(500);
    // The out-of-moves panel is opened first so that the wheel lies over it; the end of the test
    // checks that playing on closes both.
    auto* moves = Open<UIAddMoves>(K::UIAddMoves);
    ASSERT_NE(moves, nullptr);
    auto* wheel = Open<UIWinMovesWheel>(K::UIWinMovesWheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(Showing(wheel->objSpinFree));
    EXPECT_FALSE(Showing(wheel->objSpinGems));

    SeedNextSector(WinMovesWheelModel::IsPlayOn);
    wheel->OnButtonSpinTaped();
    EXPECT_EQ(Coins(), 500) << "the first spin is free";
    // A few frames let the panel update during the turn, so the label check below does not merely
    // read the state left by the tap.
    Frames(5);
    ASSERT_TRUE(wheel->Spinning());
    EXPECT_TRUE(Showing(wheel->objSpinFree)) << "while it turns the label is the one the spin was tapped under";
    SpinOut(*wheel);
    EXPECT_TRUE(Showing(wheel->objPlayOn));
    EXPECT_TRUE(wheel->buttonSpin->IsInteractable());
    EXPECT_TRUE(Showing(wheel->objSpinGems)) << "the free spin is spent";
    EXPECT_FALSE(Showing(wheel->objSpinFree));

    // A stale free label would still not make the spin free.
    wheel->objSpinGems->SetActive(false);
    wheel->objSpinFree->SetActive(true);
    SeedNextSector([](int k) { return !WinMovesWheelModel::IsPlayOn(k); });
    wheel->OnButtonSpinTaped();
    // The price of 139 is taken at the tap, before the wheel stands, and leaves 361. The label was
    // set to free by hand, so the charge cannot have been decided by it.
    EXPECT_EQ(Coins(), 500 - 139);
    EXPECT_FALSE(Showing(wheel->objPlayOn)) << "hidden while the wheel turns";
    SpinOut(*wheel);
    EXPECT_TRUE(Showing(wheel->objPlayOn)) << "the five cards won before are still owed";
    UIManager::Instance().ClosePanel(); // the booster's pop-up

    wheel->OnButtonPlayOnTaped();
    wheel->OnButtonPlayOnTaped(); // again, while it closes
    Frames(30);
    // There is no card board in this test, so the attempt to deal shows up as a log line. One such
    // line after two taps means the second dealt nothing.
    EXPECT_EQ(log.CountWith({"no board to add 5 stock cards"}), 1) << "five cards dealt once";
    EXPECT_FALSE(moves->isActive) << "the out-of-moves panel went with the wheel";
    EXPECT_FALSE(wheel->isActive);
}

TEST_F(WheelPanelsTest, ClosingTheWinMovesWheelWithoutPlayingOnLeavesTheOutOfMovesPanel) {
    auto* moves = Open<UIAddMoves>(K::UIAddMoves);
    auto* wheel = Open<UIWinMovesWheel>(K::UIWinMovesWheel);
    ASSERT_NE(wheel, nullptr);
    // The wheel is made to land on a play-on sector so that there are cards to lose; otherwise the
    // missing deal below would prove nothing.
    SeedNextSector(WinMovesWheelModel::IsPlayOn);
    wheel->OnButtonSpinTaped();
    SpinOut(*wheel);
    wheel->OnCloseButtonTaped();
    Frames(30);
    wheel->OnButtonPlayOnTaped(); // too late
    // The search text is shorter than in the test before, so a differently worded message about
    // stock cards would count too.
    EXPECT_EQ(log.CountWith({"stock cards"}), 0);
    EXPECT_TRUE(moves->isActive);
    EXPECT_EQ(TopPanel(), "UIAddMoves");
}

TEST_F(WheelPanelsTest, TheLuckyWheelTakesItsSeventyCoinsOncePerSpinAndPaysOnce) {
    // This is exactly one spin's price, so a single charge brings the balance to 0.
    SetCoins(70);
    auto* bonus = Open<UIBonus>(K::UIBonus);
    ASSERT_NE(bonus, nullptr);
    bonus->OnButtonLuckyWheelTaped();
    Frames(1);
    auto* wheel = dynamic_cast<UILuckyWheel*>(UIManager::Instance().GetPanel(K::UILuckyWheel));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(TopPanel(), "UILuckyWheel");

    wheel->OnButtonSpinTaped();
    wheel->OnButtonSpinTaped();
    EXPECT_EQ(Coins(), 0);
    // The draw is not seeded here, so either kind of sector may come up. It is noted while the
    // wheel turns to choose the expected balance below.
    const bool coinSector = LuckyWheelModel::rewardItems[static_cast<size_t>(wheel->rewardId)] ==
                            UISuccessfulSolitaireType::Coins;
    SpinOut(*wheel);
    // A coin sector pays 56 into the emptied balance, and a second payment would show as 112.
    // Other prizes leave the coins at 0.
    EXPECT_EQ(Coins(), coinSector ? 56 : 0);
    EXPECT_EQ(host->statistics.size(), 1u);
    EXPECT_EQ(host->statistics.back(), "lucky_wheel_spin");
    UIManager::Instance().ClosePanel();
    SetCoins(69);
    wheel->OnButtonSpinTaped();
    EXPECT_FALSE(wheel->Spinning()) << "69 coins do not cover a spin";
    EXPECT_EQ(Coins(), 69);
}

TEST_F(WheelPanelsTest, TheFreeGiftsWatchTapExplainsThreeTimesThenAsksForTheVideoUntilTheDayIsFull) {
    GameObject* canvas = GameObject::Create("Canvas");
    VideoGiftItem* gift = WheelTemplates::FreeGift(canvas, {0, 0});
    struct Case {
        int watchedToday;
        const char* top; // the panel on top after the tap; "" when the video is asked for
    };
    // The first three taps explain whatever the day's count is, as the third shows with 3 videos
    // watched. After that the count decides: 0 and 9 ask for a video, 10 brings the tip.
    const Case taps[] = {{0, "UIFreeGift"}, {0, "UIFreeGift"}, {3, "UIFreeGift"}, {0, ""}, {9, ""}, {10, "UITips"}};
    int tap = 0;
    for (const Case& c : taps) {
        SCOPED_TRACE("tap " + std::to_string(++tap));
        VideoGiftItem::SetVideoWatchTimesToday(c.watchedToday);
        host->codes.clear();
        gift->OnButtonWatchTapd();
        Frames(1);
        EXPECT_EQ(TopPanel(), c.top);
        EXPECT_EQ(host->codes.size(), std::string(c.top).empty() ? 1u : 0u);
        // The stored counter goes up with each tap, including those that ask for a video and the
        // one that is refused.
        EXPECT_EQ(engine::Prefs::Get().GetInt(VideoGiftItem::kShowTimesKey), tap);
        while (!TopPanel().empty()) UIManager::Instance().ClosePanel();
    }
    EXPECT_EQ(UITips::contentString, "Max times reached, come back tomorrow");
}

TEST_F(WheelPanelsTest, TheFreeGiftPanelsWatchButtonClosesItAndAsksForOneVideoWithinTheDaysTen) {
    struct Case {
        int watchedToday;
        size_t videos;
        const char* top;
    };
    // Nine watched videos leave room for one more and ten leave none, so the two cases sit on
    // either side of the limit. The double tap in each must not ask twice.
    for (const Case& c : {Case{9, 1, ""}, Case{10, 0, "UITips"}}) {
        SCOPED_TRACE(c.watchedToday);
        host->codes.clear();
        VideoGiftItem::SetVideoWatchTimesToday(c.watchedToday);
        auto* panel = Open<UIFreeGift>(K::UIFreeGift);
        ASSERT_NE(panel, nullptr);
        panel->OnButtonVideoTaped();
        panel->OnButtonVideoTaped();
        Frames(1);
        EXPECT_EQ(host->codes.size(), c.videos);
        EXPECT_EQ(TopPanel(), c.top);
        while (!TopPanel().empty()) UIManager::Instance().ClosePanel();
    }
}

TEST_F(WheelPanelsTest, TheFreeGiftShowsFromTheEighthLevelAndItsGiftOpensTheBonusPanel) {
    LevelDataManager::Instance().SetOpenLevelsCount(7);
    GameObject* canvas = GameObject::Create("Canvas");
    VideoGiftItem* gift = WheelTemplates::FreeGift(canvas, {0, 0});
    // No frame has run since the item was made, so its content must already be hidden on creation.
    EXPECT_FALSE(gift->objContent->activeSelf());
    LevelDataManager::Instance().SetOpenLevelsCount(8);
    gift->RefreshContent();
    EXPECT_TRUE(gift->objContent->activeSelf());
    gift->OnButtonTaped();
    Frames(1);
    EXPECT_EQ(TopPanel(), "UIBonus");
}

TEST_F(WheelPanelsTest, TheHubsWheelEntryCountsDownToTheNextSpinAndOpensTheWheelWhenDue) {
    auto* hub = Open<UIPowerUps>(K::UIPowerUps);
    ASSERT_NE(hub, nullptr);
    DailyBoosterWheelItem* entry = hub->boosterWheelItem.Get();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->gameObject()->activeSelf());
    EXPECT_EQ(entry->textButton->text(), "Spin!");
    EXPECT_EQ(entry->textDescription->text(), "Spin the wheel and get boosters!");
    EXPECT_TRUE(entry->objTips->activeSelf());
    EXPECT_TRUE(entry->buttonOpen->IsInteractable());
    hub->OpenBoosterWheel();
    Frames(1);
    EXPECT_EQ(TopPanel(), "UIDailyBoosterWheel");
    UIManager::Instance().ClosePanel();

    // Ten seconds before midnight, when the next spin falls due, so the countdown must read
    // 00:00:10.
    SetClock(At(2026, 3, 10, 23, 59, 50));
    ASSERT_TRUE(DailyBoosterWheelModel::Instance().Spin());
    // The second's tick is sent by hand, without running a frame. The clock itself has not moved,
    // so the text still shows the full ten seconds.
    DailyBoosterWheelModel::Instance().TimePassOneSeconds();
    EXPECT_EQ(entry->textLeftTime->text(), "00:00:10");
    EXPECT_EQ(entry->textButton->text(), "Open");
    EXPECT_EQ(entry->textDescription->text(), "Come back later for another spin!");
    EXPECT_FALSE(entry->buttonOpen->IsInteractable());
    EXPECT_FALSE(entry->objTips->activeSelf());

    SetClock(At(2026, 3, 9, 12, 0, 0)); // set back before the stamp
    // Counted from this clock, the midnight the spin waits for would be 36 hours away; the entry
    // must not show that.
    entry->RefreshContent();
    EXPECT_EQ(entry->textLeftTime->text(), "00:00:10") << "keeps its last look";

    // With 14 open levels the whole entry is hidden, not just its button, and it is the hub's
    // refresh that applies this.
    LevelDataManager::Instance().SetOpenLevelsCount(14);
    hub->RefreshContent();
    EXPECT_FALSE(entry->gameObject()->activeSelf());
}

} // namespace
