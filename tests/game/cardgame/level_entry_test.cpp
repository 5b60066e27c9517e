// The panels between the home map and a level: the play panel with its pre-level boosters and
// its retry offer, the out-of-tools panel's way into the highest open level, and the power-ups
// hub with its home-map button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterItem.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UILives.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "game/cardgame/progression/PowerUpsItem.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/cardgame/progression/UIPowerUps.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/JackpotModle.h"
#include "support/GameScenesFixture.h"

namespace {

using engine::GameObject;

// Tests in this class begin on the home view with the scene already loaded. Tests that loop over
// cases call FreshProcess() and load the scene again for each case, because open levels, lives and
// the panels' static flags all take part in what a panel shows.
class LevelEntryTest : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        Start();
    }
    // The game scene on its home view, with the entry panels' templates.
    void Start() {
        // Scenes and panel templates are registered before LoadScene, which is given only the
        // scene's name. The frames run here because tests look up home view objects and open
        // panels straight after this returns.
        GameScenes::Register();
        ProgressionTemplates::Register();
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
    }
    // Gives null when the panel is absent or is not a T, since dynamic_cast passes a null pointer
    // through and rejects another type. Callers assert on the result before they read the panel's
    // fields.
    template <class T>
    static T* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    // Looks through the panel's own items and skips empty references. Null means that the panel
    // has no item of that type.
    static BoosterItem* ItemOf(UIPlay& play, BoosterType type) {
        for (const auto& b : play.boosterItems)
            if (b.Get() && b->type == type) return b.Get();
        return nullptr;
    }
    // The last entry of OpenPanels() counts as the top one. An empty string stands for no open
    // panel, which is how the tests express that the level view has taken over.
    static std::string TopPanel() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? "" : open.back()->gameObject()->name();
    }

    // Installed only by the test that calls SetHost. The fixture keeps its own reference so the
    // recorded codes and statistics can be read after the taps.
    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
};

// One tap has three possible outcomes. With lives left, 4 or 6 open levels lead straight into the
// level view and 7 lead to the play panel; with no lives the lives panel comes up instead, even at
// 4 open levels.
TEST_F(LevelEntryTest, OutOfToolsPlayLeadsIntoTheHighestOpenLevel) {
    struct Case {
        FarmTools tool;
        // The open count is also the level that the tap must make current.
        int open, lives;
        const char* title;
        const char* panel; // "" when the level view opens straight away
    };
    const Case cases[] = {
        {FarmTools::Gems, 4, 5, "Out of gems", ""},
        {FarmTools::Sickle, 6, 1, "Out of sickle", ""},
        {FarmTools::Gems, 7, 5, "Out of gems", "UIPlay"},
        {FarmTools::Sickle, 4, 0, "Out of sickle", "UILives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, lives " + std::to_string(c.lives));
        FreshProcess();
        Start();
        LevelDataManager::Instance().SetOpenLevelsCount(c.open);
        LivesModel::Instance().SetCurrentLives(c.lives);
        // The panel takes its title and content from this static, so it has to be set before the
        // panel opens.
        UIOutOfTools::farmTools = c.tool;
        auto* panel = Open<UIOutOfTools>(UIPanelType::UIOutOfTools);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->textTitle->text(), c.title);
        // The enum value doubles as the index into contents: the entry for the chosen tool is
        // active and the others are off.
        for (int i = 0; i < UIOutOfTools::kTools; ++i)
            EXPECT_EQ(panel->contents[i]->activeSelf(), i == static_cast<int>(c.tool)) << i;

        panel->OnButtonPlayTaped();
        Frames(1);
        EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), c.open);
        EXPECT_EQ(TopPanel(), c.panel);
        // An empty expected panel means direct entry. The same flag is checked both ways below, so
        // NextType must also not be the match view when a panel comes up.
        const bool straightIn = std::string(c.panel).empty();
        ASSERT_NE(BottomViewsManager::Instance(), nullptr);
        EXPECT_EQ(BottomViewsManager::Instance()->NextType == BottomViewType::ViewSolitaireMatch, straightIn);
        // The lives panel remembers which level the player was after. In the case with 4 open
        // levels and no lives it must hold 4.
        if (!straightIn && c.lives == 0) EXPECT_EQ(UILives::openPlayLevel, c.open);
    }
}

// Follows the coins through the taps. 150 coins less the price of 100 leave 50; the later taps on
// the owned booster only switch its selection; the remaining 50 cannot buy a second type.
TEST_F(LevelEntryTest, APreLevelBoosterIsBoughtSelectedAndToggledByTaps) {
    LevelDataManager::Instance().SetOpenLevelsCount(9);
    DataManager::Instance().ChangeCoinsCount(150);
    auto* play = Open<UIPlay>(UIPanelType::UIPlay);
    ASSERT_NE(play, nullptr);
    BoosterItem* add3 = ItemOf(*play, BoosterType::Add3Cards);
    ASSERT_NE(add3, nullptr);
    // With none in stock the item shows its empty look, which carries the price.
    EXPECT_TRUE(add3->noBoooster->activeSelf());
    EXPECT_EQ(add3->textNoPrice->text(), "100");

    BoosterModel& model = BoosterModel::Instance();
    // A tap with none in stock is a purchase. It takes the coins, raises the count to 1 and checks
    // the booster in one go.
    add3->OnButtonBoosterTyped();
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 50);
    EXPECT_EQ(model.GetCount(BoosterType::Add3Cards), 1);
    EXPECT_TRUE(model.IsChecked(BoosterType::Add3Cards)) << "a bought booster is selected at once";
    EXPECT_TRUE(add3->objHaveCheck->activeSelf());
    EXPECT_FALSE(model.IsBoosterNewAdded(BoosterType::Add3Cards)) << "the player's own purchase is no gift";
    // With one in stock the same handler now flips the selection, and the check mark object
    // follows the model at once, without a refresh from the test.
    add3->OnButtonBoosterTyped();
    EXPECT_FALSE(model.IsChecked(BoosterType::Add3Cards));
    EXPECT_FALSE(add3->objHaveCheck->activeSelf());
    add3->OnButtonBoosterTyped();
    EXPECT_TRUE(model.IsChecked(BoosterType::Add3Cards));
    EXPECT_EQ(model.GetCount(BoosterType::Add3Cards), 1) << "toggling spends nothing";

    BoosterItem* turnover = ItemOf(*play, BoosterType::Turnover);
    // Set beforehand to show that the tap clears the tip even though the purchase then fails for
    // want of coins.
    model.SetShowTips(BoosterType::Turnover, true);
    turnover->OnButtonBoosterTyped(); // 50 coins are short of 100
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 50);
    EXPECT_EQ(model.GetCount(BoosterType::Turnover), 0);
    EXPECT_FALSE(model.IsChecked(BoosterType::Turnover));
    EXPECT_FALSE(model.IsShowTips(BoosterType::Turnover)) << "a tap reads the tip";
    EXPECT_TRUE(turnover->noBoooster->activeSelf());
}

// Puts three items of one panel into different states. The stock and the unlimited time are given
// to the model before the panel opens, so the items show them from the start.
TEST_F(LevelEntryTest, PreLevelBoostersAreLockedUnlimitedOrOutOfReachInTheLevel) {
    LevelDataManager::Instance().SetOpenLevelsCount(9); // AddJoker opens after level 19
    BoosterModel& model = BoosterModel::Instance();
    model.AddUnlimitedTime(BoosterType::Turnover, 3600);
    model.ChangeCount(BoosterType::Add3Cards, 2, false);
    auto* play = Open<UIPlay>(UIPanelType::UIPlay);
    ASSERT_NE(play, nullptr);
    BoosterItem* joker = ItemOf(*play, BoosterType::AddJoker);
    // A locked item shows neither the stocked nor the empty look, and its button is off.
    EXPECT_FALSE(joker->buttonBooster->IsInteractable());
    EXPECT_FALSE(joker->noBoooster->activeSelf());
    EXPECT_FALSE(joker->haveBooster->activeSelf());
    BoosterItem* turnover = ItemOf(*play, BoosterType::Turnover);
    EXPECT_TRUE(turnover->objUnlimited->activeSelf());
    EXPECT_FALSE(turnover->buttonBooster->IsInteractable());
    // Calls the handler directly, past the disabled button, so it is the handler itself that must
    // leave the selection alone.
    turnover->OnButtonBoosterTyped();
    EXPECT_FALSE(model.IsChecked(BoosterType::Turnover)) << "unlimited use needs no selection";
    BoosterItem* add3 = ItemOf(*play, BoosterType::Add3Cards);
    EXPECT_EQ(add3->textHaveCount->text(), "2");

    // Here the view change has to be complete, not just requested: currentType is checked instead
    // of NextType, hence the longer run. The item pointers are used again afterwards, so the
    // panel's objects must outlive its closing.
    play->OnButtonPlayTaped();
    RunFor(1);
    ASSERT_EQ(BottomViewsManager::Instance()->currentType, BottomViewType::ViewSolitaireMatch);
    // Two are in stock, so on the home view this tap would select the booster. Once the match view
    // is current it must change nothing.
    add3->OnButtonBoosterTyped();
    EXPECT_FALSE(model.IsChecked(BoosterType::Add3Cards)) << "the level has started";
}

// The offer needs four things together: a retry, a ready video, enough open levels and fewer than
// three videos today. The first two rows meet them all, with 0 and 2 videos; each later row breaks
// exactly one.
TEST_F(LevelEntryTest, TheRetryVideoIsOfferedAfterARetryWithAVideoPastLevelTwelveThreeTimesADay) {
    struct Case {
        bool retry, videoReady;
        int open, videosToday;
        bool offered;
    };
    const Case cases[] = {
        {true, true, 20, 0, true},  {true, true, 20, 2, true},   {true, true, 20, 3, false},
        {true, true, 12, 0, false}, {true, false, 20, 0, false}, {false, true, 20, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, " + std::to_string(c.videosToday) + " videos, retry " +
                     std::to_string(c.retry) + ", video " + std::to_string(c.videoReady));
        FreshProcess();
        Start();
        LevelDataManager::Instance().SetOpenLevelsCount(c.open);
        for (int i = 0; i < c.videosToday; ++i) UIPlay::AddTodayFreeBoosterVideoTimes();
        SystemNotify::isVideoReady = c.videoReady;
        // Opening the panel reads this flag and resets it, so it has to be set again before each
        // opening that should count as a retry.
        UIPlay::isRetry = c.retry;
        auto* play = Open<UIPlay>(UIPanelType::UIPlay);
        ASSERT_NE(play, nullptr);
        // The two button groups exclude each other: the retry group replaces the play group when
        // the offer stands.
        EXPECT_EQ(play->bottonRetry->activeSelf(), c.offered);
        EXPECT_EQ(play->bottonPlay->activeSelf(), !c.offered);
        EXPECT_FALSE(UIPlay::isRetry) << "cleared by every opening";
    }
    // This flag is static and opening the panel does not reset it. The last case leaves it true,
    // so it is put back for the tests that follow.
    SystemNotify::isVideoReady = false;
}

// Tries both ways out of the same panel. The title is built from the current level, which is
// therefore set before the panel opens.
TEST_F(LevelEntryTest, PlayStartsTheLevelAndRetryAsksForTheVideo) {
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    LevelDataManager::Instance().SetCurrentLevel(20);
    // The host must be in place before the retry tap, or the request for the video would not be
    // recorded.
    qorvane::Game::SetHost(host);
    auto* play = Open<UIPlay>(UIPanelType::UIPlay);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->textTitle->text(), "Level 20");
    play->OnButtonRetryTaped();
    Frames(1);
    EXPECT_EQ(TopPanel(), "") << "the panel closed at once";
    // Compares the whole list, so the video request must be the only code sent since the host was
    // installed.
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_SHOW_VIDEO_AD});

    // The retry tap closed the panel, so it is opened afresh and the pointer is taken again.
    play = Open<UIPlay>(UIPanelType::UIPlay);
    play->OnButtonPlayTaped();
    Frames(1);
    EXPECT_EQ(TopPanel(), "");
    EXPECT_EQ(BottomViewsManager::Instance()->NextType, BottomViewType::ViewSolitaireMatch);
    // Searches the list because other statistics may be recorded around this one.
    EXPECT_NE(std::find(host->statistics.begin(), host->statistics.end(), "progress4"), host->statistics.end());
}

} // namespace

namespace {

// Adds access to the power-ups entry on the map. SetUp is inherited, so a test that needs its
// state in place when the scene is built sets it and then calls Start() again.
class PowerUpsTest : public LevelEntryTest {
protected:
    // The object that carries the PowerUpsItem and has the hub's button as a child. It can be
    // found only while the game scene is loaded.
    static GameObject* Holder() { return GameObject::Find("BottomViews/ViewIdleLumvo/ScrollLevelMap/PowerUps"); }
    // Marks the network time as known without asking for it, for the features that depend on the
    // date.
    static void NetworkTime() { TimeManager::Instance()->isNetworkTimeReady = true; }
};

// The badge adds one for free drops and one for a due spin, however many drops there are: 2 drops
// with the wheel just spun give 1. A feature that is not open yet adds nothing, so 9 open levels
// with 3 drops show no badge.
TEST_F(PowerUpsTest, TheBadgeCountsTheFreeJackpotDropAndTheDueWheelSpin) {
    struct Case {
        int open, freeDrops;
        bool wheelSpunJustNow;
        int badge; // 0: hidden
    };
    const Case cases[] = {
        {20, 1, false, 2}, {20, 0, false, 1}, {20, 2, true, 1}, {20, 0, true, 0},
        {12, 0, false, 0}, // the wheel opens at level 15
        {9, 3, false, 0},  // the jackpot at level 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, " + std::to_string(c.freeDrops) + " drops");
        FreshProcess();
        // Open levels and drops are stored between FreshProcess() and Start(), so the scene is
        // built from them.
        LevelDataManager::Instance().SetOpenLevelsCount(c.open);
        engine::Prefs::Get().SetInt(JackpotModle::kFreeDropKey, c.freeDrops);
        JackpotModle::Instance().SetFirstPlay(false); // the first-unlock drops already given
        Start();
        NetworkTime();
        // Places the last spin one second before the current time, so the next one is not due.
        // Without a stored spin the wheel counts as due.
        if (c.wheelSpunJustNow) TickPrefs::Set(DailyBoosterWheelModel::kSpinTimeKey, TimeManager::Instance()->dateTime.ticks() - engine::kTicksPerSecond);
        auto* item = Holder()->GetComponent<PowerUpsItem>();
        // The time flag and the spin changed after the scene was built, so the badge is worked out
        // again here.
        item->ShowTip();
        EXPECT_EQ(item->tip->activeSelf(), c.badge > 0);
        if (c.badge > 0) EXPECT_EQ(item->tipCount->text(), std::to_string(c.badge));
    }
}

// Level 6 is the border: with six open levels the button is hidden, and winning the sixth opens
// the seventh.
TEST_F(PowerUpsTest, TheButtonShowsOnceTheSeventhLevelOpens) {
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetOpenLevelsCount(6);
    Start();
    GameObject* button = Holder()->FindChild("Button");
    EXPECT_FALSE(button->activeSelf());
    // No frame runs before the next check, so the button has to react within this call.
    levels.SetLevelStarCount(6, 2); // level 6 won: the seventh opens
    EXPECT_TRUE(button->activeSelf());
    button->GetComponent<engine::Button>()->Press();
    Frames(1);
    EXPECT_EQ(TopPanel(), "UIPowerUps");
}

// Twelve open levels lie between the unlock levels, so open and closed features appear in the same
// hub.
TEST_F(PowerUpsTest, TheHubShowsTheFeaturesThatAreOpenAndGreysTheSlotsThatAreNot) {
    LevelDataManager::Instance().SetOpenLevelsCount(12); // daily win (11) and jackpot (10), no wheel (15)
    NetworkTime();
    auto* hub = Open<UIPowerUps>(UIPanelType::UIPowerUps);
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->DailyBoosterWheel->activeSelf());
    EXPECT_TRUE(hub->DailyWin->activeSelf());
    EXPECT_TRUE(hub->Jackpot->activeSelf());
    EXPECT_FALSE(hub->objUpToTheSky->activeSelf());
    EXPECT_EQ(hub->dailyWinText->text(), "Collect a sticker for each day you win to get a reward!");
    EXPECT_TRUE(hub->slotButtons[UIPowerUps::kDailyWinSlot]->IsInteractable());
    // The hub is already open, so the changed flag shows only after RefreshContent() works out the
    // slots again.
    DailyLoginModel::Instance().isShowDailyLogin = false;
    hub->RefreshContent();
    EXPECT_FALSE(hub->slotButtons[UIPowerUps::kDailyLoginSlot]->IsInteractable());

    // Marks today's win behind the open panel. OnResume() must then swap the text without the hub
    // being reopened.
    DailyWinModel::Instance().SetDailyWineTime();
    hub->OnResume();
    EXPECT_EQ(hub->dailyWinText->text(), "Come back tomorrow for another sticker!");
    // Called directly, past the greyed slot, so the method itself must refuse to open the
    // calendar.
    hub->OpenDailyLoginPanel();
    EXPECT_EQ(TopPanel(), "UIPowerUps") << "the calendar is not showing";
}

} // namespace
