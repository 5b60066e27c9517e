/*
 * Drives the lives panel, the small lives widgets and the broken heart panel through a scripted
 * host, and checks their texts, buttons, purchases and follow-up panels. Start makes a fresh
 * process with a host, a panel root and coins, then lets the test store its lives before anything
 * builds the model. The panel is opened through the panel manager, and its handlers are called
 * directly. Effects are read from the lives model, the coin count and the static fields of the
 * success pop-up. Time has two sources here: RunFor moves the scene, while the fake clock and the
 * model's seconds move only when told to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TickPrefs.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/InventoryHeartItem.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "game/cardgame/progression/TopLivesItem.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIBreakHeart.h"
#include "game/cardgame/progression/UILives.h"
#include "support/GameFixture.h"

namespace {

using engine::kTicksPerSecond;
using K = UIPanelType;

// Enough for any single purchase, the dearest costing 599.
constexpr int kCoins = 1000;

// Asking for the instance builds the model if there is none yet, so StoreLives has to run before
// the first use of this in a start.
LivesModel& Lives() { return LivesModel::Instance(); }
UIManager& Panels() { return UIManager::Instance(); }

// The lives panel over the panel root, with a host that shows every video asked for to its end.
class LivesPanelTest : public qvtest::GameFixture {
public:
    // Lives below the maximum, `into` seconds into the period.
    void StoreLives(int lives, int into) {
        // Public because the cases call it through a LivesPanelTest reference, which C++ does not
        // allow for a protected member from a derived test class. Only the count and the anchor
        // are stored; the maximum is left to its default of 5.
        engine::Prefs::Get().SetInt(LivesModel::kCurrentLivesKey, lives);
        TickPrefs::Set(LivesModel::kLastUsedKey, clock->LocalNow() - into * kTicksPerSecond);
    }

protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
        // The templates are registered once, while Start may run several times in a test, so they
        // have to outlast each fresh process.
        AppTemplates::Register();
        ProgressionTemplates::Register();
        Start([] {});
    }

    // A fresh start whose stored lives `setUp` arranges before the model is built.
    void Start(const std::function<void()>& setUp) {
        FreshProcess();
        // A new host for each start, so its list of codes begins empty.
        host = std::make_shared<engine::ScriptedHost>();
        // The answer to the video code is a NotifyVideoWatched message addressed to the
        // SystemNotify object, which is created below before any test can ask for a video.
        host->OnCode(SystemPorting::ANDROID_MSG_SHOW_VIDEO_AD, {{"SystemNotify", "NotifyVideoWatched", ""}});
        qorvane::Game::SetHost(host);
        SystemNotify::Create();
        UIRootView::Create();
        // This adds to the balance, which is 0 in a fresh process, so each start has exactly 1000
        // coins.
        DataManager::Instance().ChangeCoinsCount(kCoins);
        setUp();
    }
    // One frame runs after opening so that the panel has filled its texts and buttons. The result
    // is null if there is no such panel.
    UILives* OpenLives() {
        Panels().OpenPanel(K::UILives);
        Frames(1);
        return dynamic_cast<UILives*>(Panels().GetPanel(K::UILives));
    }
    // A closed panel may still be known to the manager, so being there is not enough; it must also
    // be showing.
    static bool IsOpen(K kind) {
        const UIBasePanel* p = Panels().GetPanel(kind);
        return p && UIManager::IsShowing(p);
    }
    static std::string Status(const UILives& p) { return p.textTimeLeft->text(); }
    void CloseAndSettle(UILives& p) {
        RunFor(2.1f); // any success pop-up has gone by itself
        // The half second after this lets the closing finish and any panel that follows it open.
        p.OnCloseButtonTaped();
        RunFor(0.5f);
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
    std::shared_ptr<engine::ScriptedHost> host;
};

TEST_F(LivesPanelTest, StatusAndButtonsFollowTheLives) {
    struct Case {
        const char* name;
        std::function<void(LivesPanelTest&)> setUp;
        std::string status;
        bool watch, refill, max, useBonus;
        std::string bonusLeft;
    };
    // Watch and refill need a missing life and no unlimited time: with 3 of 5 lives they are on,
    // and a running unlimited period turns them off. The maximum can be bought until it is 8. A
    // bonus life needs both a stock and a missing life. For the countdown, 600 of 1800 seconds
    // leave 1200, shown as 20:00, and 26 hours read as 1d 2h.
    const Case cases[] = {
        {"full", [](LivesPanelTest&) {}, "Your lives are full!", false, false, true, false, "0 Left"},
        {"3 of 5, 10 minutes in", [](LivesPanelTest& t) { t.StoreLives(3, 600); }, "Next Life in 20:00", true, true,
         true, false, "0 Left"},
        {"unlimited for a day and two hours",
         [](LivesPanelTest& t) {
             // The lives are stored first, because the next line builds the model from them.
             t.StoreLives(3, 600);
             Lives().AddUnlimitedLivesTime(26 * 3600);
         },
         "Unlimited lives end in 1d 2h 0s ", false, false, true, false, "0 Left"},
        {"maximum of 8", [](LivesPanelTest&) { engine::Prefs::Get().SetInt(LivesModel::kMaxLivesKey, 8); },
         "Your lives are full!", false, false, false, false, "0 Left"},
        {"bonus lives with full lives", [](LivesPanelTest&) { Lives().SetRewardLivesCount(2); },
         "Your lives are full!", false, false, true, false, "2 Left"},
        {"bonus lives with lives missing",
         [](LivesPanelTest& t) {
             t.StoreLives(4, 0);
             Lives().SetRewardLivesCount(2);
         },
         "Next Life in 30:00", true, true, true, true, "2 Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start([&] { c.setUp(*this); });
        UILives* p = OpenLives();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Status(*p), c.status);
        EXPECT_EQ(p->buttonWatch->interactable(), c.watch);
        EXPECT_EQ(p->buttonRefill->interactable(), c.refill);
        EXPECT_EQ(p->buttonMax->interactable(), c.max);
        EXPECT_EQ(p->buttonUseBonus->interactable(), c.useBonus);
        EXPECT_EQ(p->textLeftBonusLives->text(), c.bonusLeft);
        // The three prices, 199, 399 and 599, are joined and compared in one go.
        EXPECT_EQ(p->textRefillPrice->text() + p->textMaxAddPrice->text() + p->textUnlimitedPrice->text(),
                  "199399599");
    }
}

TEST_F(LivesPanelTest, TheCountdownRefreshesEverySecondWhileOpen) {
    Start([this] { StoreLives(3, 600); });
    UILives* p = OpenLives();
    // The model moves on at once, but the label is only written again at the panel's next refresh.
    Lives().TimePassOneSeconds();
    EXPECT_EQ(Status(*p), "Next Life in 20:00") << "not before the panel's own second";
    // Running the scene refreshes the panel without ticking the model: 1800 - 601 leaves 1199
    // seconds, or 19:59.
    RunFor(1.0f);
    EXPECT_EQ(Status(*p), "Next Life in 19:59");
}

TEST_F(LivesPanelTest, PurchasesSpendCoinsAndGrantOnlyWhenTheyCanBePaid) {
    struct Case {
        const char* name;
        void (UILives::*tap)();
        int price;
        std::string content;
        std::function<void()> granted;
    };
    // Each purchase starts from 3 of 5 lives. The refill fills them to 5, a higher maximum fills
    // them to 6, and unlimited time leaves the 3 as they are.
    const Case cases[] = {
        {"refill", &UILives::OnButtonBuyRefillTaped, 199, "You have refill all the lives",
         [] { EXPECT_EQ(Lives().CurrentLives(), 5); }},
        {"one more maximum life", &UILives::OnButtonBuyMaxAddTaped, 399, "Max lives +1",
         [] {
             EXPECT_EQ(Lives().MaxLives(), 6);
             EXPECT_EQ(Lives().CurrentLives(), 6);
         }},
        {"a day of unlimited lives", &UILives::OnButtonBuyUnlimitedTaped, 599, "1 day of unlimited lives",
         [] {
             EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 86400);
             EXPECT_EQ(Lives().CurrentLives(), 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start([this] { StoreLives(3, 600); });
        UILives* p = OpenLives();
        (p->*c.tap)();
        EXPECT_EQ(DataManager::Instance().GetCoinsCount(), kCoins - c.price);
        c.granted();
        EXPECT_TRUE(IsOpen(K::UISuccessfulSolitaire));
        EXPECT_EQ(UISuccessfulSolitaire::title, "Purchase Successful!");
        EXPECT_EQ(UISuccessfulSolitaire::content, c.content);
        EXPECT_EQ(UISuccessfulSolitaire::type, UISuccessfulSolitaireType::Lives);

        // Too poor: nothing is granted and nothing is taken.
        Start([this] { StoreLives(3, 600); });
        // Leaves the buyer one coin short: for the refill, 199 - 1 - 1000 is -802, which takes
        // 1000 coins down to 198.
        DataManager::Instance().ChangeCoinsCount(c.price - 1 - kCoins);
        p = OpenLives();
        (p->*c.tap)();
        EXPECT_EQ(DataManager::Instance().GetCoinsCount(), c.price - 1);
        EXPECT_EQ(Lives().CurrentLives(), 3);
        EXPECT_EQ(Lives().MaxLives(), 5);
        EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 0);
        // Only the panel itself is asked about, since title and content are static and may still
        // hold the text of the purchase above.
        EXPECT_FALSE(IsOpen(K::UISuccessfulSolitaire));
    }
}

TEST_F(LivesPanelTest, ABonusLifeComesFromTheStockAndAVideoGivesOne) {
    Start([this] {
        StoreLives(2, 0);
        Lives().SetRewardLivesCount(1);
    });
    UILives* p = OpenLives();
    p->OnButtonUseBonusTaped();
    EXPECT_EQ(Lives().CurrentLives(), 3);
    EXPECT_EQ(Lives().RewardLivesCount(), 0);
    EXPECT_EQ(UISuccessfulSolitaire::content, "You have got 1 life");
    // The handler is called directly, past any disabled button, so it has to check the stock for
    // itself.
    p->OnButtonUseBonusTaped();
    EXPECT_EQ(Lives().CurrentLives(), 3) << "an empty stock gives nothing";
    EXPECT_EQ(Lives().RewardLivesCount(), 0);

    // Waits until the pop-up of the bonus life has gone, so that the one found at the end belongs
    // to the video.
    RunFor(2.1f);
    p->OnButtonWatchTaped();
    // Gives the host's answer a frame to arrive and grant the life.
    Frames(1);
    EXPECT_EQ(host->codes.back(), SystemPorting::ANDROID_MSG_SHOW_VIDEO_AD);
    EXPECT_EQ(Lives().CurrentLives(), 4);
    EXPECT_TRUE(IsOpen(K::UISuccessfulSolitaire));
}

// Opened for want of a life, the panel leads on to that level's play panel when it closes with
// a life in hand, and forgets the level however it closes.
TEST_F(LivesPanelTest, ClosingWithALifeOpensThePlayPanelForTheWantedLevel) {
    Start([this] { StoreLives(0, 60); });
    // The level is handed over in a static field that has to be set before the panel closes; -1
    // means that no level is wanted.
    UILives::openPlayLevel = 7;
    UILives* p = OpenLives();
    p->OnButtonWatchTaped();
    Frames(1);
    CloseAndSettle(*p);
    EXPECT_TRUE(IsOpen(K::UIPlay));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 7);
    EXPECT_EQ(UILives::openPlayLevel, -1);

    // Unlimited lives alone do not open it, and the level is not kept for a later closing.
    Start([this] { StoreLives(0, 60); });
    UILives::openPlayLevel = 7;
    p = OpenLives();
    // The price is covered, but the count of lives stays at 0, and that count decides whether the
    // play panel opens.
    p->OnButtonBuyUnlimitedTaped();
    CloseAndSettle(*p);
    EXPECT_FALSE(IsOpen(K::UIPlay));
    EXPECT_EQ(UILives::openPlayLevel, -1);
    // Now there is a life in hand, so if the play panel stays shut it is because the level was
    // forgotten and not for want of a life.
    Lives().AddLives(1);
    p = OpenLives();
    CloseAndSettle(*p);
    EXPECT_FALSE(IsOpen(K::UIPlay)) << "opened from the lives widget, it leads nowhere";
}

TEST_F(LivesPanelTest, TheWidgetsShowCountAndCountdownOrTheUnlimitedTime) {
    Start([this] { StoreLives(3, 600); });
    auto* top = engine::Resources::Instantiate(LivesTemplates::kTopLives)->GetComponent<TopLivesItem>();
    auto* row = engine::GameObject::Create("row")->AddComponent<InventoryHeartItem>();
    // The rows are put together by hand, so each needs its text in place before the first frame,
    // when it is filled.
    row->text = engine::Ref<engine::Text>(engine::GameObject::Create("text", row->gameObject())->AddComponent<engine::Text>());
    auto* unlimitedRow = engine::GameObject::Create("unlimitedRow")->AddComponent<InventoryHeartItem>();
    unlimitedRow->isUnlimited = true;
    unlimitedRow->text =
        engine::Ref<engine::Text>(engine::GameObject::Create("text", unlimitedRow->gameObject())->AddComponent<engine::Text>());
    Frames(1);
    EXPECT_EQ(top->textLivesCount->text(), "3");
    EXPECT_EQ(top->textCountDown->text(), "20:00");
    EXPECT_FALSE(top->textUnlimited->activeSelf());
    EXPECT_EQ(row->text->text(), "3/5");

    // 25 hours and 61 seconds read as 25:01:01, so the hours run past 24 and do not turn into
    // days. The fake clock stands still, so the second of scene time below takes nothing off.
    Lives().AddUnlimitedLivesTime(25 * 3600 + 61);
    RunFor(1.0f);
    EXPECT_EQ(top->textCountDown->text(), "25:01:01");
    EXPECT_TRUE(top->textUnlimited->activeSelf());
    EXPECT_FALSE(top->textLivesCount->gameObject()->activeSelf());
    // The row is refreshed by hand, and it shows days and hours only, dropping the minute and
    // second that the top widget still shows.
    unlimitedRow->RefreshContent();
    EXPECT_EQ(unlimitedRow->text->text(), "1d 1h ");

    top->OnButtonLivesTaped();
    EXPECT_TRUE(IsOpen(K::UILives));
}

TEST_F(LivesPanelTest, TheBrokenHeartBurstsWithItsSoundAndClosesItself) {
    // This audio backend keeps a list of the clips played, and it is set before the audio manager
    // exists so that the burst ends up in it.
    auto audio = std::make_shared<engine::NullAudio>();
    engine::Audio::Set(audio);
    AudioManager::CreatAudioManager();
    Panels().OpenPanel(K::UIBreakHeart);
    auto* p = dynamic_cast<UIBreakHeart*>(Panels().GetPanel(K::UIBreakHeart));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sg->CurrentAnimation(0), UIBreakHeart::kAnimation);
    // Counts the plays of the burst clip so far, so a sound played twice would show as well.
    const auto bursts = [&] {
        int n = 0;
        for (const auto& play : audio->Plays()) n += play.clip == "balloon_bust";
        return n;
    };
    // The three waits add up to 1.3, 1.5 and 2.1 seconds after opening. The sound has to fall
    // between the first two, with the panel still showing at 1.5 and gone by 2.1.
    RunFor(1.3f);
    EXPECT_EQ(bursts(), 0);
    RunFor(0.2f);
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(UIManager::IsShowing(p));
    RunFor(0.6f);
    EXPECT_FALSE(UIManager::IsShowing(p)) << "closed by itself once the burst is over";
    // The panel is still read through p after it has closed, so this check relies on closing to
    // hide it and not destroy it.
    EXPECT_FALSE(p->sg->gameObject()->activeSelf());
}

} // namespace
