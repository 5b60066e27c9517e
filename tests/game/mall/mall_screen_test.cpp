/*
 * Covers the mall's main screen from its pure display rules up to the instantiated template.
 * MallHudRules is called directly with plain numbers, AwayIncome is driven by moving TimeManager's
 * clock by hand, and the last tests build MallScreen and read its labels and objects. Time away is
 * measured from a stored stamp and collected as pending seconds until Paid is called, so the order
 * of stamping, advancing and checking matters. The pop-up flag in UIIdleCash is static and is
 * therefore reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "engine/io/Prefs.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/IdleCash.h"
#include "game/mall/simulation/MallHudRules.h"
#include "game/mall/simulation/MallScreen.h"
#include "support/GameFixture.h"

namespace {

class MallScreenTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UIIdleCash::shouldPopUp = false;
        DataManager::Instance();
        TimeManager::CreatTimeManager();
        Frames(1);
    }
    void TearDown() override {
        UIIdleCash::shouldPopUp = false;
        GameFixture::TearDown();
    }
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    // Moves only the game's clock; no frame runs, so the per-second work of a screen is not
    // triggered by it.
    static void Advance(double seconds) { Clock().dateTime = Clock().dateTime.AddSeconds(seconds); }
    // An empty reference gives a readable placeholder, so a missing label fails the comparison
    // with a message instead of being dereferenced.
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text.Get() ? text.Get()->text() : "<none>"; }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
};

TEST_F(MallScreenTest, DisplayRules) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are dropped, not rounded,
    // which is also why 59 gives no minute.
    EXPECT_EQ(MallHudRules::AdBoostTime(3725), "1h 2m");
    EXPECT_EQ(MallHudRules::AdBoostTime(59), "0h 0m");
    EXPECT_EQ(MallHudRules::MultiplierBadge(1), "");
    EXPECT_EQ(MallHudRules::MultiplierBadge(2), "x2");
    EXPECT_EQ(MallHudRules::MultiplierBadge(7.5f), "x7.5");
    // An active boost turns a multiplier of 1 into 2, so a badge appears where a plain 1 would
    // leave it empty.
    EXPECT_EQ(MallHudRules::MultiplierBadge(MallHudRules::ShownMultiplier(1, true)), "x2");

    constexpr std::array<int, 4> steps = {1, 10, 50, 799};
    int mode = 0;
    std::vector<std::string> texts;
    // Four taps visit modes 0 to 3 and wrap to 0. The last mode shows a translated word instead of
    // its step count of 799.
    for (int tap = 0; tap < 4; ++tap) {
        texts.push_back(MallHudRules::UpgradeStepsText(mode, steps));
        mode = MallHudRules::NextUpgradeMode(mode);
    }
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(texts, (std::vector<std::string>{" x1", " x10", " x50", MultiLanguage::GetLanguageStringById(26)}));

    EXPECT_FALSE(MallHudRules::ShowPrestigeBadge(0, 0));
    EXPECT_TRUE(MallHudRules::ShowPrestigeBadge(1, 0));
    EXPECT_TRUE(MallHudRules::ShowPrestigeBadge(0, 2));
}

TEST_F(MallScreenTest, CalendarAndScrollShortcuts) {
    struct Calendar { float left; int floors; bool shown; };
    // Both conditions must hold: no time left, where a negative remainder counts as none, and at
    // least 4 floors. Nine floors do not help while 12 is still left.
    for (const Calendar c : {Calendar{0, 4, true}, Calendar{-1, 5, true}, Calendar{0, 3, false}, Calendar{12, 9, false}}) {
        EXPECT_EQ(MallHudRules::ShowCalendar(c.left, c.floors), c.shown) << c.left << " " << c.floors;
    }
    struct Scroll { float v; int floors; bool wasTop; bool bottom; bool top; };
    // The result also depends on whether the top shortcut was showing. At 0.0 with 2 floors it
    // simply keeps its earlier state, once shown and once hidden, while with 10 floors the same
    // position turns it on.
    for (const Scroll c : {Scroll{0.0f, 10, false, false, true}, Scroll{0.2f, 10, false, true, true},
                           Scroll{0.3f, 10, true, true, false}, Scroll{0.0f, 2, true, false, true},
                           Scroll{0.0f, 2, false, false, false}, Scroll{0.9f, 30, true, true, false}, Scroll{0.7f, 30, false, true, true}}) {
        const MallHudRules::Shortcuts s = MallHudRules::ScrollShortcuts(c.v, c.floors, c.wasTop);
        EXPECT_EQ(s.toBottom, c.bottom) << c.v << " " << c.floors;
        EXPECT_EQ(s.toTop, c.top) << c.v << " " << c.floors;
    }
}

TEST_F(MallScreenTest, IncomeRateIsTheSmallestOutputOverTen) {
    struct Case { float s, e, w; };
    // The smallest value, 30, takes each position in turn, so the rate must be 30 / 10 = 3
    // whichever station is the bottleneck.
    for (const Case c : {Case{50, 30, 100}, Case{30, 50, 100}, Case{100, 50, 30}}) {
        EXPECT_EQ(MallHudRules::IncomeRate(BigNum(c.s), BigNum(c.e), BigNum(c.w)).GetString(), "3");
    }
}

TEST_F(MallScreenTest, TimeAwayIsKeptUntilPaidWhateverTheStampsDo) {
    DataManager& data = DataManager::Instance();
    struct Case { double away; const char* idle; bool due; };
    // Exactly 300 seconds is not yet due and 301 is, but only with an idle rate above zero; 0.06
    // is already enough.
    for (const Case c : {Case{300, "5", false}, Case{301, "0", false}, Case{301, "0.06", true}, Case{301, "5", true}}) {
        // Clears what the previous case left pending. The stamp is then set before the clock
        // moves, so the time away is exactly c.away.
        AwayIncome::Paid(0, 0);
        UIIdleCash::shouldPopUp = false;
        data.SetIdleCash(0, 0, BigNum(std::string_view(c.idle)));
        TimeManager::SetLeftBuidingDeltaTime(0, 0);
        Advance(c.away);
        EXPECT_EQ(AwayIncome::Check(0, 0), c.due) << c.away << " " << c.idle;
        EXPECT_EQ(UIIdleCash::shouldPopUp, c.due);
    }
    // The last case was never paid, so its 301 seconds and its rate of 5 carry over into the steps
    // below.
    EXPECT_FLOAT_EQ(AwayIncome::PendingSeconds(0, 0), 301);
    EXPECT_EQ(AwayIncome::PendingRate(0, 0).GetString(), "5");

    // The screen's per-second stamps, a second check and a resume that finds the clock moved
    // on: the interval is neither lost nor counted twice.
    IdleCash::UpdateIdleDataAndTime(BigNum(7.0f));
    EXPECT_TRUE(AwayIncome::Check(0, 0));
    EXPECT_FLOAT_EQ(AwayIncome::PendingSeconds(0, 0), 301);
    Advance(3600);
    IdleCash::UpdateIdleDataAndTime(BigNum(7.0f));
    // 301 + 3600 = 3901. The stamp reads zero at the same moment, so the hour now counts as
    // pending time only and a later check cannot add it again.
    EXPECT_FLOAT_EQ(AwayIncome::PendingSeconds(0, 0), 3901);
    EXPECT_FLOAT_EQ(TimeManager::GetLeftBuidingDeltaTime(0, 0), 0);

    AwayIncome::Paid(0, 0);
    EXPECT_FALSE(AwayIncome::Check(0, 0));
    // Thirty days are 2,592,000 seconds, enough to reach the cap on what may be pending.
    Advance(30 * 86400.0);
    EXPECT_TRUE(AwayIncome::Check(0, 0));
    EXPECT_FLOAT_EQ(AwayIncome::PendingSeconds(0, 0), AwayIncome::kMaxSeconds);
}

TEST_F(MallScreenTest, ScreenStartsWithTheWalletAndOpensThePrestigePopUpOncePerPrestige) {
    MallScreen::Register();
    DataManager& data = DataManager::Instance();
    data.SetCurrentPrestige(2);
    // The second pass starts the screen again with the same prestige of 2. Its coins are already
    // marked as added, so the pop-up must stay closed.
    for (int start = 0; start < 2; ++start) {
        engine::GameObject* root = engine::Resources::Instantiate(std::string(MallScreen::kTemplate));
        Frames(2);
        GameUIController* screen = GameUIController::currentInstance();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Shown(screen->textTotalCash), "10");
        EXPECT_TRUE(Active(screen->objPrestige));
        EXPECT_EQ(Shown(screen->textPrestige), "2");
        EXPECT_FALSE(Active(screen->goCoinStore));
        EXPECT_EQ(Logged("###############enter UIPrestigeSuccessful"), start == 0) << "start " << start;
        // Without clearing, the second pass would find the first pass's message and take it for a
        // new pop-up.
        log.Clear();
        engine::GameObject::DestroyImmediate(root);
    }
    EXPECT_TRUE(data.IsPrestigeCoinsAdded(0, 0, 2));
}

TEST_F(MallScreenTest, ScreenFollowsTheWalletAndTheShowFlagsAndStoresTheRateEverySecond) {
    MallScreen::Register();
    engine::Resources::Instantiate(std::string(MallScreen::kTemplate));
    Frames(2);
    GameUIController* screen = GameUIController::currentInstance();
    ASSERT_NE(screen, nullptr);
    DataManager::Instance().ChangeCash(0, BigNum(std::string_view("1.5K")));
    // 10 at the start plus 1500 makes 1510, shown as 1.51K. The label is read without running a
    // frame, so the wallet change itself must update it.
    EXPECT_EQ(Shown(screen->textTotalCash), "1.51K");

    GameUIController::SetStoreShow();
    EXPECT_TRUE(Active(screen->goCoinStore));
    EXPECT_TRUE(Active(screen->goBoosterStore));
    EXPECT_TRUE(GameUIController::IsStoreShow());
    EXPECT_FALSE(GameUIController::IsMapShow());

    // With the stamp removed first, a positive value afterwards can only come from the run. 1.1
    // seconds leaves room for one per-second step.
    engine::Prefs::Get().DeleteKey("left_buiding_time_0_0");
    RunFor(1.1f);
    EXPECT_GT(TickPrefs::Get("left_buiding_time_0_0"), 0);
}

} // namespace
