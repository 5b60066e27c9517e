/*
 * Tests the cash earned while away, paid through the idle cash pop-up and the collect menu.
 * LeftAgo stamps when a mall was left and at what rate, AwayIncome::Check keeps the interval for
 * the pop-up, and a collect tap or a video reward then uses it up. The collect menu instead works
 * out what waits in its malls at the moment the reward arrives. In both, payment must not depend
 * on the panel still being open, and a repeated reward must pay nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UITips.h"
#include "game/app/VideoRewards.h"
#include "game/mall/management/AwayCollect.h"
#include "game/mall/management/CollectTemplate.h"
#include "game/mall/management/IdleCashPayout.h"
#include "game/mall/management/IdleCashTemplate.h"
#include "game/mall/management/UICollectMenu.h"
#include "game/mall/management/UICollectSuccessful.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "support/GameFixture.h"

namespace {

// The current mall (normal, building 0) and the others of the map, with time away set up
// as the mall screen would have found it.
class AwayPayTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
        TimeManager::CreatTimeManager();
        // The pop-up templates must be registered before a test opens a panel.
        IdleCashTemplate::Register();
        CollectTemplate::Register();
        Frames(1);
    }
    void TearDown() override {
        // This flag is static and would otherwise reach the next test.
        UIIdleCash::shouldPopUp = false;
        GameFixture::TearDown();
    }
    static DataManager& Data() { return DataManager::Instance(); }
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    // Mall (c, b) was left `seconds` ago earning `rate` a second.
    static void LeftAgo(int c, int b, double seconds, const char* rate) {
        Data().SetIdleCash(c, b, BigNum(rate));
        // The clock is put back only while the leave time is stamped and then returns, so several
        // malls can be left at different times against the same present.
        Clock().dateTime = Clock().dateTime.AddSeconds(-seconds);
        TimeManager::SetLeftBuidingDeltaTime(c, b);
        Clock().dateTime = Clock().dateTime.AddSeconds(seconds);
    }
    static std::string Wallet(int c) { return Data().GetCash(c).GetStringForShow(); }
    UIIdleCash& OpenIdleCash() {
        UIManager::Instance().OpenPanel(UIPanelType::UIIdleCash);
        Frames(1);
        return *UIIdleCash::Instance();
    }
    // A missing label gives a text that no expectation matches, so the test fails with a readable
    // message and not on a null pointer.
    static std::string Shown(const engine::Ref<engine::Text>& t) { return t.Get() ? t.Get()->text() : "<none>"; }
};

TEST_F(AwayPayTest, CollectPaysTheKeptIntervalOnceAndTheLateVideoNothing) {
    // Three hours are 10,800 seconds, which at 100 a second make 1,080,000. The 10 already in the
    // wallet disappears in the rounding to three digits.
    LeftAgo(0, 0, 3 * 3600, "100");
    ASSERT_TRUE(AwayIncome::Check(0, 0));
    UIIdleCash& panel = OpenIdleCash();
    EXPECT_EQ(Shown(panel.textIdleCash), "1.08M");
    EXPECT_EQ(Shown(panel.textTime), "3h 00s");
    EXPECT_EQ(Wallet(0), "10");

    panel.OnButtonCollectTaped();
    EXPECT_EQ(Wallet(0), "1.08M") << "paid in the tap's frame, before any coin lands";
    panel.OnButtonCollectTaped();
    // The reward comes after the collect has used up the interval, so it has nothing left to
    // double.
    VideoRewards::Pay(VideoResquet::idle_cash);
    RunFor(4);
    EXPECT_EQ(Wallet(0), "1.08M");
    EXPECT_EQ(IdleCashPayout::KeptSeconds(0, 0), 0);
    EXPECT_TRUE(UIManager::Instance().OpenPanels().empty()) << "the pop-up closes itself";
}

TEST_F(AwayPayTest, TheVideoPaysTwiceInsteadAndACollectAfterItNothing) {
    LeftAgo(0, 0, 3 * 3600, "100");
    AwayIncome::Check(0, 0);
    UIIdleCash& panel = OpenIdleCash();
    panel.OnButtonVideoTaped();
    VideoRewards::Pay(VideoResquet::idle_cash);
    panel.OnButtonCollectTaped();
    RunFor(4);
    // Twice 1.08M, so the video replaces the plain payment. Had the collect paid as well, this
    // would read 3.24M.
    EXPECT_EQ(Wallet(0), "2.16M");
}

TEST_F(AwayPayTest, AVideoReplyAfterThePanelWentPaysOnlyWhileNothingWasCollected) {
    LeftAgo(0, 0, 3600, "100");
    AwayIncome::Check(0, 0);
    UIIdleCash& panel = OpenIdleCash();
    panel.OnButtonVideoTaped();
    // Closing without a collect leaves the interval kept, so the reply can still pay 2 x 360K with
    // no panel there.
    UIManager::Instance().ClosePanel(&panel);
    VideoRewards::Pay(VideoResquet::idle_cash);
    EXPECT_EQ(Wallet(0), "720K");
    VideoRewards::Pay(VideoResquet::idle_cash);
    EXPECT_EQ(Wallet(0), "720K") << "a second reply finds nothing kept";
}

TEST_F(AwayPayTest, NothingKeptShowsAndPaysZero) {
    LeftAgo(0, 0, 3 * 3600, "100");
    AwayIncome::Check(0, 0);
    OpenIdleCash().OnButtonCollectTaped();
    RunFor(4);
    // Opened again with nothing kept: an earlier amount is never shown or paid again.
    UIIdleCash& again = OpenIdleCash();
    EXPECT_EQ(Shown(again.textIdleCash), "0");
    again.OnButtonCollectTaped();
    EXPECT_EQ(Wallet(0), "1.08M");
}

TEST_F(AwayPayTest, AWeekAwayIsCappedAndMarked) {
    // Thirty days would make 2,592,000 at 1 a second. The cap of seven days gives 604,800, shown
    // as 605K, and the time text adds a marker in brackets.
    LeftAgo(0, 0, 30 * 86400.0, "1");
    AwayIncome::Check(0, 0);
    UIIdleCash& panel = OpenIdleCash();
    EXPECT_EQ(Shown(panel.textIdleCash), "605K");
    EXPECT_NE(Shown(panel.textTime).find("(" + MultiLanguage::GetLanguageStringById(26) + ")"), std::string::npos);
}

// Leaves 1K and 2K waiting in two malls of cash type 1 and 500 in a normal one. Only the first of
// type 1 can be entered. The menu's item arrays hold five malls per type, so mall (c, b) is at 5c
// + b: (1, 1) is 6 and (0, 3) is 3.
class CollectMenuTest : public AwayPayTest {
protected:
    void SetUp() override {
        AwayPayTest::SetUp();
        LeftAgo(1, 0, 1000, "1");
        LeftAgo(1, 1, 1000, "2");
        LeftAgo(0, 3, 100, "5");
        DuildingDataManager::SetDuildingStatus(1, 0, 0, BuildingStatus::can_enter);
    }
    UICollectMenu& OpenMenu() {
        UIManager::Instance().OpenPanel(UIPanelType::UICollectMenu);
        Frames(1);
        return *UICollectMenu::Instance();
    }
};

TEST_F(CollectMenuTest, TheVideoPaysWhatWaitsThenTwiceAndRestartsTheFiveClocks) {
    UICollectMenu& menu = OpenMenu();
    EXPECT_EQ(Shown(menu.textNormalTotals[1]), "3K");
    EXPECT_FALSE(menu.normalItems[6].Get()->activeSelf()) << "a mall not entered hides its row";
    EXPECT_EQ(Shown(menu.textNormalIdles[6]), "2K") << "and still counts";

    Clock().dateTime = Clock().dateTime.AddSeconds(500);
    // The rewards for the cash types follow one another in the enum, so type 1 is the base value
    // plus one. Inserting another value between them would pay the wrong wallet.
    VideoRewards::Pay(static_cast<VideoResquet>(static_cast<int>(VideoResquet::collect_menu_double) + 1));
    // By now 1500 seconds have passed at 1 and 2 a second, which makes 4,500. Doubled and added to
    // the 10, that is 9,010.
    EXPECT_EQ(Wallet(1), "9.01K") << "the 4.5K waiting when the reward came, doubled, beside the 10 to start";
    EXPECT_EQ(UICollectSuccessful::cashType, 1);
    EXPECT_EQ(UICollectSuccessful::cashToAdd.GetStringForShow(), "9K");
    EXPECT_EQ(Wallet(0), "10") << "other cash types are untouched";

    VideoRewards::Pay(static_cast<VideoResquet>(static_cast<int>(VideoResquet::collect_menu_double) + 1));
    EXPECT_EQ(Wallet(1), "9.01K") << "a second reward finds nothing waiting";
    RunFor(1);
    menu.RefreshContent();
    EXPECT_EQ(Shown(menu.textNormalIdles[5]), "0");
    EXPECT_NE(Shown(menu.textNormalIdles[3]), "0") << "the normal malls still wait";
}

TEST_F(CollectMenuTest, ARewardAfterTheMenuClosedPaysWhatWaitsThen) {
    UICollectMenu& menu = OpenMenu();
    UIManager::Instance().ClosePanel(&menu);
    Clock().dateTime = Clock().dateTime.AddSeconds(1000);
    // 1100 seconds at 5 a second make 5,500, so the amount is taken at the reward and not at the
    // closing, when only 500 waited.
    VideoRewards::Pay(VideoResquet::collect_menu_double);
    EXPECT_EQ(Wallet(0), "11K") << "5.5K waiting in the normal mall, twice, beside the 10 to start";
}

TEST_F(CollectMenuTest, BoostAllWaitsForTheFifthNormalMall) {
    UICollectMenu& menu = OpenMenu();
    // The tap must end in a tip that explains the refusal, with no booster time added to the
    // type's first mall.
    menu.OnButtonBoostTaped(2);
    EXPECT_EQ(UITips::contentString, MultiLanguage::GetLanguageStringById(85));
    EXPECT_EQ(TimeManager::GetVideoBoosterTimeLeftSeconds(2, 0), 0);
}

} // namespace
