/*
 * Checks prestige from the model up to its two panels: a mall is restarted for a price, its count
 * goes up by one, and the player's other holdings stay. Perform takes the price the player was
 * shown and refuses with a reason if the mall, the offer, that price or the wallet does not fit.
 * The panel takes its mall from static fields set before it opens, and the menu fills those fields
 * when a row is tapped. Level data is found through keys that hold the prestige count, which is
 * how a restart resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/AdBoostModel.h"
#include "game/mall/management/PrestigeModel.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/management/UIPrestigeMenu.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "support/GameFixture.h"

namespace {

using Result = PrestigeModel::Result;

// Gives the tests short helpers over the shared DataManager. The panel fixture further down builds
// on it.
class PrestigeTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Data();
    }
    static DataManager& Data() { return DataManager::Instance(); }
    static void Own(int cashType, int building) {
        DuildingDataManager::SetDuildingStatus(cashType, building, 0, BuildingStatus::can_enter);
    }
    // Dereferences the offer without a check, so it may only be used for a mall that has one.
    static std::string Price(int cashType, int building) { return PrestigeModel::OfferFor(cashType, building)->priceText; }
    static void Give(int cashType, const std::string& amount) { Data().ChangeCash(cashType, BigNum(amount)); }
};

TEST_F(PrestigeTest, APrestigeRestartsOnlyTheMallsOwnProgressAndKeepsTheRest) {
    Own(0, 1);
    TimeManager::CreatTimeManager();
    // Levels are written under the current mall's key, so the mall must be chosen before the
    // levels are set.
    Data().SetCurrentBuilding(1);
    DataMangagerStore::Instance().SetStoreLevel(0, 40);
    ElevatorDataManager::Instance().SetLevel(77);
    Data().SetIdleCash(0, 1, BigNum("12K"));
    AdBoostModel::AddVideo(0, 1);
    Data().ChangeCoinsCount(55);
    Data().ChangeBlueGemsCount(7);
    Give(2, "3K");
    const std::string price = Price(0, 1);
    EXPECT_EQ(price, "142ad");
    Give(0, "200ad");
    // Worked out before the prestige, while the wallet still holds the full amount.
    const BigNum left = Data().GetCash(0) - BigNum(price);

    // The price goes in as the text that was shown. The ASSERT stops the test here, since the
    // checks below mean nothing unless the prestige took place.
    ASSERT_EQ(PrestigeModel::Perform(0, 1, price), Result::Done);
    EXPECT_EQ(Data().GetBuidingPrestige(0, 1), 1);
    EXPECT_EQ(Data().GetCurrentPrestige(), 1);
    EXPECT_EQ(Data().GetBuidingPrestigeTimes(0, 1), 8);
    // Reset: what the mall suffix keys.
    EXPECT_EQ(DataMangagerStore::Instance().GetStoreLevel(0), 0);
    EXPECT_EQ(ElevatorDataManager::Instance().GetLevel(), 0);
    // Kept: wallets, coins, gems, the mall's income, ad boost and status.
    EXPECT_EQ(Data().GetCash(0).GetString(), left.GetString());
    // The wallet of type 2 already held a little before the 3K was added, hence 3.01K.
    EXPECT_EQ(Data().GetCash(2).GetString(), "3.01K");
    EXPECT_EQ(Data().GetCoinsCount(), 55);
    EXPECT_EQ(Data().GetBlueGemsCount(), 7);
    EXPECT_EQ(Data().GetIdleCash(0, 1).GetString(), "12K");
    EXPECT_GT(AdBoostModel::GetTimeLeftSeconds(0, 1), 0);
    EXPECT_TRUE(PrestigeModel::IsOwned(0, 1));
    // The count before it stays under its own suffix.
    Data().SetBuidingPrestige(0, 1, 0);
    // A prestige deletes nothing. The level was saved under count 0 and is read under count 1
    // afterwards, so setting the count back to 0 brings the 40 into view again.
    EXPECT_EQ(DataMangagerStore::Instance().GetStoreLevel(0), 40);
}

// Each row sets up one reason to refuse and checks that cash, count and current mall stay as they
// were.
TEST_F(PrestigeTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int cashType, building;
        // Kept as a function because it has to run after FreshProcess inside the loop. State set
        // while the table is built would not belong to the case.
        std::function<void()> arrange;
        std::string shown;  // empty: the price offered now
        Result result;
    };
    const Case cases[] = {
        {"mall not bought", 1, 3, [] {}, "1K", Result::NotOwned},
        {"no mall", 0, 7, [] {}, "1K", Result::NotOwned},
        {"already at the last count", 0, 2, [] { Own(0, 2); Data().SetBuidingPrestige(0, 2, 5); }, "1K", Result::NoOffer},
        {"price shown is stale", 0, 0, [] { Give(0, "900ac"); }, "20ac", Result::PriceChanged},
        {"wallet short", 0, 0, [] { Give(0, "23.2ac"); }, "", Result::NotEnoughCash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from clean state, so that the cash or counts of one row cannot decide
        // the result of the next.
        FreshProcess();
        Own(0, 0);
        c.arrange();
        const std::string cash = Data().GetCash(0).GetString();
        const int count = Data().GetBuidingPrestige(c.cashType, c.building);
        // The offer is read after arrange, so an empty entry stands for the price valid in the
        // arranged state. In the stale case the wallet gets 900ac, so that only the differing
        // price can be the cause of the refusal.
        const std::string shown = c.shown.empty() ? Price(c.cashType, c.building) : c.shown;
        EXPECT_EQ(PrestigeModel::Perform(c.cashType, c.building, shown), c.result);
        EXPECT_EQ(Data().GetCash(0).GetString(), cash);
        EXPECT_EQ(Data().GetBuidingPrestige(c.cashType, c.building), count);
        // A successful prestige moves the player into the mall concerned, so a refusal must leave
        // the current mall alone.
        EXPECT_EQ(Data().GetCurrentBuilding(), 0);
    }
}

TEST_F(PrestigeTest, ExactPriceLeavesAnEmptyWallet) {
    Own(0, 0);
    // The wallet does not start empty, so it is drained first. Holding exactly the price is
    // enough, and the remainder is 0.
    Data().SpendCash(0, Data().GetCash(0));
    Give(0, Price(0, 0));
    EXPECT_EQ(PrestigeModel::Perform(0, 0, Price(0, 0)), Result::Done);
    EXPECT_EQ(Data().GetCash(0).GetString(), "0");
}

TEST_F(PrestigeTest, SuccessCoinsArePaidOncePerCountWithTheFlag) {
    const int coins = Data().GetCoinsCount();
    EXPECT_FALSE(PrestigeModel::AwardSuccess(0, 0, 0)) << "no prestige yet";
    // Each count pays 200 coins once. The flag is stored per mall and count, so repeating count 1
    // pays nothing while count 2 pays again: 200, then 400 in total.
    EXPECT_TRUE(PrestigeModel::AwardSuccess(0, 0, 1));
    EXPECT_FALSE(PrestigeModel::AwardSuccess(0, 0, 1));
    EXPECT_TRUE(Data().IsPrestigeCoinsAdded(0, 0, 1));
    EXPECT_EQ(Data().GetCoinsCount(), coins + 200);
    EXPECT_TRUE(PrestigeModel::AwardSuccess(0, 0, 2));
    EXPECT_EQ(Data().GetCoinsCount(), coins + 400);
}

class PrestigePanelTest : public PrestigeTest {
protected:
    void SetUp() override {
        // The base set-up comes first. Both panel types and the UI root must exist before a test
        // opens a panel.
        PrestigeTest::SetUp();
        UIPrestige::Register();
        UIPrestigeMenu::Register();
        engine::GameObject::Create(UIManager::kRootName);
    }
};

TEST_F(PrestigePanelTest, TheTapActsOnTheMallShownWhateverTheArgumentsSayNow) {
    Own(0, 0);
    Own(0, 3);
    // The static fields are the panel's arguments and have to be set before OpenPanel. The frame
    // run after it lets the panel fill its texts.
    UIPrestige::cashType = 0;
    UIPrestige::building = 3;
    UIManager::Instance().OpenPanel(UIPanelType::UIPrestige);
    Frames(1);
    UIPrestige& panel = *UIPrestige::Instance();
    EXPECT_EQ(panel.textFromTimes.Get()->text(), "10X");
    EXPECT_EQ(panel.textToTimes.Get()->text(), "17X");
    EXPECT_EQ(panel.textCashNeeded.Get()->color().g, 0.0f) << "short of the price: red";
    Give(0, "300ai");
    UIPrestige::building = 0;  // another opener's arguments, without a refresh
    // The panel keeps the mall it was opened for, so the changed static field does not redirect
    // the tap. The wallet was short at opening and is judged anew at the tap, which now succeeds.
    panel.OnButtonPrestigeTaped();
    EXPECT_EQ(Data().GetBuidingPrestige(0, 3), 1);
    EXPECT_EQ(Data().GetBuidingPrestige(0, 0), 0);
    EXPECT_EQ(Data().GetCurrentBuilding(), 3);
}

TEST_F(PrestigePanelTest, LastCountShowsOnlyComingSoon) {
    Own(0, 0);
    Data().SetBuidingPrestige(0, 0, 5);
    UIPrestige::cashType = 0;
    UIPrestige::building = 0;
    UIManager::Instance().OpenPanel(UIPanelType::UIPrestige);
    Frames(1);
    UIPrestige& panel = *UIPrestige::Instance();
    EXPECT_FALSE(panel.prestige.Get()->activeSelf());
    EXPECT_TRUE(panel.comingSoon.Get()->activeSelf());
    // The handler is called although its group is hidden, so it has to check for an offer itself.
    // The count stays at 5.
    panel.OnButtonPrestigeTaped();
    EXPECT_EQ(Data().GetBuidingPrestige(0, 0), 5);
}

TEST_F(PrestigePanelTest, MenuListsOwnedMallsAndOpensTheOfferOfTheRowTapped) {
    // Cash type 1, building 2 appears in row 7, which fits five rows to a cash type: 1 * 5 + 2 =
    // 7.
    Own(1, 2);
    Data().SetBuidingPrestige(1, 2, 2);
    UIManager::Instance().OpenPanel(UIPanelType::UIPrestigeMenu);
    Frames(1);
    auto* menu = dynamic_cast<UIPrestigeMenu*>(UIManager::Instance().GetPanel(UIPanelType::UIPrestigeMenu));
    // The cast gives null if the panel is absent or of another type, so the test must stop before
    // using it.
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->normalItems[0].Get()->activeSelf());
    EXPECT_FALSE(menu->normalItems[1].Get()->activeSelf());
    EXPECT_TRUE(menu->normalItems[7].Get()->activeSelf());
    EXPECT_EQ(menu->textNormalTimes[7].Get()->text(), "33x");
    EXPECT_EQ(menu->textNormalPrestige[7].Get()->text(), "2");
    // At count 0 the parent object of the count text is hidden, not just the text.
    EXPECT_FALSE(menu->textNormalPrestige[0].Get()->gameObject()->parent()->activeSelf());
    // The tap writes the row's mall into the static fields of UIPrestige and then opens that
    // panel, in the order the panel needs.
    menu->OnButtonPrestigeTaped(7);
    EXPECT_EQ(UIPrestige::cashType, 1);
    EXPECT_EQ(UIPrestige::building, 2);
    EXPECT_NE(UIManager::Instance().GetPanel(UIPanelType::UIPrestige), nullptr);
}

} // namespace
