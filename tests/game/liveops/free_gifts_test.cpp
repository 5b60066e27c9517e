// The free coins and the free bonus: their shared 30-minute wait on the game clock, the
// countdown, and that a tap pays only when the wait has passed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/DataManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/liveops/DailyRewardTemplates.h"
#include "game/liveops/FreeBonus.h"
#include "game/liveops/FreeCoins.h"
#include "game/liveops/FreeCoinsTip.h"
#include "DailyClockFixture.h"

namespace {

class FreeGiftsTest : public qvtest::DailyClockFixture {
protected:
    void SetUp() override {
        DailyClockFixture::SetUp();
        ServerTimeArrives(kNoon);
    }
    // Each call makes a new widget on a bare object, without the template the button test uses. A
    // wait that holds between two widgets therefore lives outside them.
    template <class T>
    static T* Widget() {
        return engine::GameObject::Create("gift")->AddComponent<T>();
    }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
    // Initialised when the fixture is constructed, so it is ready when SetUp uses it.
    const DateTime kNoon = At(2025, 3, 10, 12);
};

TEST_F(FreeGiftsTest, BothWaitThirtyMinutesFromEitherCollection) {
    EXPECT_TRUE(FreeCoins::CanCollect()) << "never taken";
    EXPECT_TRUE(FreeBonus::CanCollect());
    Widget<FreeCoins>()->OnButtonCollectTaped();
    EXPECT_EQ(Coins(), 20);
    EXPECT_FALSE(FreeCoins::CanCollect());
    EXPECT_FALSE(FreeBonus::CanCollect()) << "the stamp is shared";
    struct Case {
        double after;
        bool ready;
        std::string countdown;
    };
    // The wait has to be exceeded, not just reached: at 1800 seconds the text already reads 00:00
    // but collecting is refused, and at 1800.5 it is allowed. Fractions round down, so 1799.5 left
    // reads 29:59. A clock 60 seconds before the stamp lengthens the wait to 31:00.
    const Case cases[] = {
        {0, false, "30:00"},       {0.5, false, "29:59"},   {1800, false, "00:00"},
        {1800.5, true, "00:00"},   {1801, true, "00:00"},   {-60, false, "31:00"},
        {1800 - 545, false, "09:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // Each time is measured from the collection at noon, so the cases do not depend on their
        // order.
        SetClock(kNoon.AddSeconds(c.after));
        EXPECT_EQ(FreeCoins::CanCollect(), c.ready);
        EXPECT_EQ(FreeBonus::CanCollect(), c.ready);
        EXPECT_EQ(FreeCoins::CountDownText(FreeCoins::SecondsLeft(FreeCoins::kWaitSeconds)), c.countdown);
    }
}

TEST_F(FreeGiftsTest, ASecondTapBeforeTheNextRefreshPaysNothing) {
    auto* coins = Widget<FreeCoins>();
    coins->OnButtonCollectTaped();
    coins->OnButtonCollectTaped();
    EXPECT_EQ(Coins(), 20);
    SetClock(kNoon.AddSeconds(1801));
    auto* bonus = Widget<FreeBonus>();
    bonus->OnButtonCollectTaped();
    // The bonus may pay cash instead of coins, so the total is recorded here and not compared with
    // a fixed number.
    const int afterBonus = Coins();
    bonus->OnButtonCollectTaped();
    coins->OnButtonCollectTaped();
    EXPECT_EQ(Coins(), afterBonus);
}

TEST_F(FreeGiftsTest, NothingBeforeTheServerTime) {
    // Drops the server time that SetUp brought in.
    FreshProcess();
    EXPECT_FALSE(FreeCoins::CanCollect());
    EXPECT_FALSE(FreeBonus::CanCollect());
    Widget<FreeCoins>()->OnButtonCollectTaped();
    Widget<FreeBonus>()->OnButtonCollectTaped();
    EXPECT_EQ(Coins(), 0);
    // A refused tap leaves the stamp at 0 and so starts no wait.
    EXPECT_EQ(FreeCoins::GetLastCollectTime(), 0);
}

TEST_F(FreeGiftsTest, TheBonusPaysCoinsOrOneHundredMinutesOfIncome) {
    DataManager& data = DataManager::Instance();
    engine::Prefs::Get().SetString("idle_cash_0_0", "3");
    int coinDraws = 0, cashDraws = 0;
    for (int i = 0; i < 40; ++i) {
        // Each step is 1801 seconds after the previous collection, one more than the wait, so all
        // 40 taps pay.
        SetClock(kNoon.AddSeconds(1801.0 * (i + 1)));
        const int coins = Coins();
        const BigNum cash = data.GetCash(0);
        Widget<FreeBonus>()->OnButtonCollectTaped();
        const int won = Coins() - coins;
        if (won == 0) {
            ++cashDraws;
            // One hundred minutes are 6000 seconds, which at an income of 3 a second makes 18000.
            EXPECT_EQ((cash + BigNum(18000.0f)).GetStringForShow(), data.GetCash(0).GetStringForShow());
        } else {
            ++coinDraws;
            EXPECT_GE(won, 34);
            EXPECT_LE(won, 45);
        }
    }
    // At least six draws of each kind out of 40 show that both occur, without fixing the odds.
    EXPECT_GT(coinDraws, 5);
    EXPECT_GT(cashDraws, 5);
}

// The buttons redraw once a second; the badge of the mall's shop button follows within a second.
TEST_F(FreeGiftsTest, TheButtonsAndTheBadgeFollowTheWait) {
    DailyRewardTemplates::Register();
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    auto* coins = engine::Resources::Instantiate(FreeCoins::kTemplate, canvas)->GetComponent<FreeCoins>();
    engine::GameObject* badge = engine::GameObject::Create("badge", canvas);
    canvas->AddComponent<FreeCoinsTip>()->objTips = badge->ref();
    Frames(2);
    EXPECT_TRUE(coins->buttonCollect->IsInteractable());
    EXPECT_TRUE(coins->objTips->activeSelf());
    // One press has to disable the button and swap its label for the countdown, before any frame
    // runs.
    coins->buttonCollect->Press();
    EXPECT_FALSE(coins->buttonCollect->IsInteractable()) << "at once, not at the next redraw";
    EXPECT_TRUE(coins->textCountDown->gameObject()->activeSelf());
    EXPECT_FALSE(coins->textCollect->gameObject()->activeSelf());
    RunFor(1.1f);
    EXPECT_FALSE(badge->activeSelf());
    // 1799.5 seconds alone fall short of the wait; the time the game itself runs carries it past
    // 1800. The second run also gives the once-a-second redraw time to happen.
    SetClock(Clock().dateTime.AddSeconds(1799.5));
    RunFor(1.1f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(coins->buttonCollect->IsInteractable());
    EXPECT_EQ(Coins(), 20);
}

} // namespace
