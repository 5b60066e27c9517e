/*
 * Plays the jackpot board through its panel: the tests call the panel's button handlers, let game
 * time run, and compare the model's state, the coin balance, the free drops and the texts shown. A
 * drop takes the state from Loading to Playing at the tap, to End when the ball lands, and back to
 * Loading when the prize is announced; a ball that reaches no slot goes from Playing straight back
 * to Loading. The managers and the model are shared singletons, so coins and free drops are set
 * before the panel opens and reads its labels. The last two tests cover the ways in, the entry row
 * and the power-ups panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIPowerUps.h"
#include "game/liveops/Bonus.h"
#include "game/liveops/JackpotItem.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/JackpotTemplates.h"
#include "game/liveops/UIIconball.h"
#include "game/liveops/UIJackpot.h"
#include "game/liveops/UIPinball.h"
#include "support/GameFixture.h"

namespace {

using K = UIPanelType;

JackpotModle& Model() { return JackpotModle::Instance(); }
UIManager& Panels() { return UIManager::Instance(); }
int Coins() { return DataManager::Instance().GetCoinsCount(); }
JackpotType State() { return Model().GetJackpotType(); }

// The jackpot board over the panel root, for a player at level 12 whose first-unlock gift
// is spent, with a host that records what the game reports.
class JackpotPanelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AppTemplates::Register();
        ProgressionTemplates::Register();
        JackpotTemplates::Register();
        qorvane::Game::SetHost(host);
        TimeManager::CreatTimeManager();
        UIRootView::Create();
        LevelDataManager::Instance().SetOpenLevelsCount(12);
        Model().SetFirstPlay(false);
    }
    UIJackpot& Open() {
        Panels().OpenPanel(K::UIJackpot);
        Frames(1);
        auto* panel = dynamic_cast<UIJackpot*>(Panels().GetPanel(K::UIJackpot));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // ChangeCoinsCount takes a difference, not a balance, so the current coins are subtracted
    // first: with 500 held, asking for 345 passes -155.
    static void SetCoins(int coins) { DataManager::Instance().ChangeCoinsCount(coins - Coins()); }
    // Writes the stored count itself, so a test can begin with any number of free drops without
    // earning them.
    static void SetFree(int free) { engine::Prefs::Get().SetInt(JackpotModle::kFreeDropKey, free); }
    static bool IsOpen(K kind) {
        const UIBasePanel* p = Panels().GetPanel(kind);
        // GetPanel can give a panel that is not showing, so both conditions are needed, and the
        // null test must come first.
        return p && UIManager::IsShowing(p);
    }
    static UIPinball& Ball(UIJackpot& p) { return *p.uIPinball.Get(); }
    // Frames until the state leaves Playing, at most `seconds`.
    void RunUntilLanded(float seconds = 25) {
        // Counts 60 frames to a second, 1500 at the default. That outlasts the twenty-second
        // limit, so a ball that never lands ends the loop in Loading, not End, and the caller's
        // state check catches it.
        for (int i = 0; i < static_cast<int>(seconds * 60) && State() == JackpotType::Playing; ++i) Frames(1);
    }
    int Drops() const {
        return static_cast<int>(std::count(host->statistics.begin(), host->statistics.end(), "jackpot_drop"));
    }

    // Shared with the game in SetUp and kept here so that Drops can read what was recorded. Each
    // test gets a new fixture, so its count starts from an empty list.
    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
};

TEST_F(JackpotPanelTest, EnteringLabelsTheSlotsByPlaceAndReadiesTheBoard) {
    SetCoins(345);
    UIJackpot& p = Open();
    // Prizes run up to the jackpot at slot 5 and then back down, so slots on both sides of it
    // share a label: slots 2 and 7 both hold the third prize and read 56.
    const std::vector<std::string> labels = {"X1", "X1", "56", "X1", "X1", "Jackpot", "X1", "56", "X1", "X1"};
    ASSERT_EQ(p.Bonuses.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(p.Bonuses[i]->bounsText->text(), labels[i]) << i;
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(p.goldCount->text(), "345");
    EXPECT_EQ(p.dropCount->text(), "70");
    EXPECT_TRUE(p.crop->activeSelf());
    EXPECT_FALSE(p.free->activeSelf());
    // The slot moves 8 per fixed step at its base speed, and Open has already run a frame, so it
    // may have left the end by one step.
    EXPECT_NEAR(Ball(p).Board().JackpotSlot().x, -176, 8) << "the jackpot slot starts at the left end";
    EXPECT_FALSE(p.Bonuses[0]->transform().localPosition().x == p.Bonuses[9]->transform().localPosition().x);
    EXPECT_EQ(p.uIIconballs.size(), Ball(p).Board().Pegs().size());
}

TEST_F(JackpotPanelTest, ADropSpendsAFreeDropFirstAndReportsItTwice) {
    SetFree(1);
    // With no coins at all, the drop below can only be paid for with the free one.
    SetCoins(0);
    UIJackpot& p = Open();
    EXPECT_TRUE(p.free->activeSelf());
    EXPECT_EQ(p.freeCount->text(), "1");
    p.ButtonDrop();
    EXPECT_EQ(State(), JackpotType::Playing);
    EXPECT_FALSE(p.free->activeSelf()) << "the paid group shows at once";
    EXPECT_TRUE(p.crop->activeSelf());
    EXPECT_EQ(Model().GetJackpotDropCount(), 1);
    // One tap records the statistic twice, so this number is not the number of drops;
    // GetJackpotDropCount gives that.
    EXPECT_EQ(Drops(), 2);
    // While the ball falls, drop, exit and shop must all do nothing. The frame afterwards gives a
    // wrongly opened or closed panel the chance to show before the checks.
    p.ButtonDrop();
    p.OnExitButton();
    p.ButtonEnterGemsShop();
    Frames(1);
    EXPECT_EQ(Model().GetJackpotDropCount(), 1) << "a second tap while falling";
    EXPECT_TRUE(IsOpen(K::UIJackpot));
    EXPECT_FALSE(Logged("enter UIShopCoins"));
}

TEST_F(JackpotPanelTest, WithoutCoinsOrFreeDropsTheDropOpensTheCoinShop) {
    // One coin short of the price of 70, the nearest balance that must still be refused. The shop
    // opens instead, and nothing is charged, counted or reported.
    SetCoins(69);
    UIJackpot& p = Open();
    p.ButtonDrop();
    EXPECT_TRUE(Logged("enter UIShopCoins"));
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(Coins(), 69);
    EXPECT_EQ(Model().GetJackpotDropCount(), 0);
    EXPECT_EQ(Drops(), 0);
}

TEST_F(JackpotPanelTest, ThePrizeIsPaidAtTheSlotHitAndAnnouncedTwoSecondsLater) {
    // Exactly one drop's price, so a balance of 0 right after the tap shows that the fee is taken
    // then and not at the landing.
    SetCoins(70);
    UIJackpot& p = Open();
    p.ButtonDrop();
    EXPECT_EQ(Coins(), 0);
    RunFor(0.9f);
    EXPECT_EQ(Ball(p).Board().BallPosition(), PinballBoard::kBallStart) << "the ball waits a second";
    RunUntilLanded();
    ASSERT_EQ(State(), JackpotType::End);
    // A copy, so the announcement can still be compared with this prize after the board has gone
    // back to Loading.
    const JackpotPrize prize = Model().lastPrize;
    ASSERT_TRUE(prize.granted);
    EXPECT_EQ(Model().GetJackpotBonusType(), prize.bonus);
    // These balances already include the prize. If they are unchanged after the announcement, the
    // announcement did not pay a second time.
    const int coinsAtHit = Coins();
    const int freeAtHit = Model().GetFreeCount();
    EXPECT_FALSE(IsOpen(K::UISuccessfulSolitaire));
    p.ButtonDrop();
    p.OnExitButton();
    EXPECT_EQ(Model().GetJackpotDropCount(), 1) << "no drop during the reward";

    // The two waits stand on either side of the two-second delay: nothing is shown after 1.9 s,
    // and the announcement is up after 2.1 s.
    RunFor(1.9f);
    EXPECT_FALSE(IsOpen(K::UISuccessfulSolitaire));
    RunFor(0.2f);
    EXPECT_TRUE(IsOpen(K::UISuccessfulSolitaire));
    EXPECT_EQ(UISuccessfulSolitaire::content, prize.content);
    EXPECT_EQ(UISuccessfulSolitaire::title, "Congratulations");
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(Ball(p).Board().BallPosition(), PinballBoard::kBallStart);
    EXPECT_EQ(Coins(), coinsAtHit) << "paid once, at the hit";
    EXPECT_EQ(Model().GetFreeCount(), freeAtHit);
}

TEST_F(JackpotPanelTest, ABallThatReachesNoSlotIsGivenBackAfterTwentySeconds) {
    SetCoins(70);
    UIJackpot& p = Open();
    p.ButtonDrop();
    // Passes the one-second wait before the ball is let go, so the ball is already falling when it
    // is moved.
    RunFor(1.1f);
    // Out of the board, where no slot is: it falls on without landing.
    Ball(p).Board().PlaceBall({PinballBoard::kHalfWidth * 4, 0});
    // About 19.1 s after the tap the drop must still be running; the next wait brings it to 21.6
    // s. Both sides of the limit hold whether the twenty seconds count from the tap or from the
    // release a second later.
    RunFor(18);
    EXPECT_EQ(State(), JackpotType::Playing);
    RunFor(2.5f);
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Ball(p).Board().BallPosition(), PinballBoard::kBallStart);
    EXPECT_TRUE(Logged("reached no slot"));
    EXPECT_EQ(p.dropButton->color(), engine::Color::White()) << "the buttons are usable again";
    // Pays the returned 70 coins again, so the balance is 0 and the state Playing when OnEnter
    // runs. Finding 70 afterwards means that entering the board refunded the unfinished drop.
    p.ButtonDrop();
    EXPECT_EQ(State(), JackpotType::Playing);
    p.OnEnter(); // the board shown again with the drop still in the air, as after a scene change
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(State(), JackpotType::Loading);
}

TEST_F(JackpotPanelTest, FiveLikesEarnAFreeDropAndTheButtonRestsThroughEachCooldown) {
    UIJackpot& p = Open();
    EXPECT_FALSE(p.winnerName->text().empty());
    EXPECT_NE(p.time->text().find("ago"), std::string::npos);
    for (int like = 1; like <= 5; ++like) {
        SCOPED_TRACE(like);
        ASSERT_TRUE(p.goodBtn->IsInteractable());
        p.ButtonGood();
        EXPECT_FALSE(p.goodBtn->IsInteractable());
        // A tap during the cooldown must not count. If it did, the five rounds would add up to ten
        // likes and the single free drop expected below would not fit.
        p.ButtonGood();
        // Moves the game's own time on by five hours, enough to end the cooldown, and OnEnter then
        // makes the panel work out the button again. Without both, the next round would find the
        // button still resting.
        TimeManager::Instance()->dateTime = TimeManager::Instance()->dateTime.AddSeconds(5 * 3600);
        p.OnEnter();
    }
    EXPECT_EQ(Model().GetFreeCount(), 1);
    EXPECT_EQ(UISuccessfulSolitaire::type, UISuccessfulSolitaireType::JackpotFreeCount);
    EXPECT_EQ(UISuccessfulSolitaire::content, "Active boosters 1 Jackpot free drop");
    RunFor(1.1f);
    EXPECT_LE(p.slider->fillAmount(), 0.001f) << "the bar empties after the reward";
}

TEST_F(JackpotPanelTest, TheEntryRefillsADueDropOnlyUpToOneAndCountsDown) {
    struct Case {
        const char* name;
        int free;
        bool countdown;
        int freeAfter;
        bool periodStarted, badge;
    };
    const Case cases[] = {
        {"due with none held", 0, true, 1, true, true},
        {"due with one held", 1, true, 1, true, true},
        {"no countdown text in the template", 0, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero means that no period is running, so a drop is due at the start of each case,
        // whatever the case before it stored.
        TickPrefs::Set(JackpotModle::kLeftTimeKey, 0);
        SetFree(c.free);
        engine::GameObject* row = engine::GameObject::Create("row");
        auto* button = row->AddComponent<engine::Button>();
        engine::GameObject* entry = JackpotTemplates::AddEntry(*button);
        auto* item = entry->GetComponent<JackpotItem>();
        // Without the countdown text, RefreshContent must leave the count, the period and the
        // badge alone, while the row itself stays visible.
        if (!c.countdown) item->textLeftTime = {};
        item->RefreshContent();
        EXPECT_EQ(Model().GetFreeCount(), c.freeAfter);
        EXPECT_EQ(TickPrefs::Get(JackpotModle::kLeftTimeKey) != 0, c.periodStarted);
        EXPECT_EQ(item->objTips->activeSelf(), c.badge);
        EXPECT_TRUE(row->activeSelf());
        if (c.countdown) {
            // A newly started period shows its full length of 48 hours.
            EXPECT_EQ(item->textLeftTime->text(), "48:00:00");
        }
        engine::GameObject::Destroy(row);
        Frames(1);
    }
}

TEST_F(JackpotPanelTest, ThePowerUpsPanelReachesTheBoardFromLevelTen) {
    // The last level at which the row is hidden and the first at which it shows.
    for (const int open : {9, 10}) {
        SCOPED_TRACE(open);
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        Panels().OpenPanel(K::UIPowerUps);
        Frames(1);
        auto* hub = dynamic_cast<UIPowerUps*>(Panels().GetPanel(K::UIPowerUps));
        ASSERT_NE(hub, nullptr);
        hub->RefreshContent();
        engine::GameObject* row = hub->Jackpot.Get();
        EXPECT_EQ(row->activeSelf(), open >= 10);
        if (open < 10) {
            // The panel has to be closed, with time to go away, so that the second pass opens it
            // afresh at level 10.
            hub->OnCloseButtonTaped();
            RunFor(0.5f);
            continue;
        }
        row->GetComponent<engine::Button>()->Press();
        Frames(2);
        EXPECT_TRUE(IsOpen(K::UIJackpot));
    }
}

} // namespace
