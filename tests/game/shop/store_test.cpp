// The gem store: the exchange of gems for coins, the bundles' grants and the groups it shows.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/platform/DeviceClock.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/farm/AllPacksModel.h"
#include "game/shop/UIStore.h"

namespace {

using Item = InAppPurchaseItem;

// Fixture for tests that drive the real store panel and then read balances, boosters, lives and
// open panels from the shared models. Those models outlive a single purchase, so a test with
// several cases calls FreshProcess between them.
class StoreTest : public qvtest::ShopFixture {
protected:
    // Each call goes through Open again, so a test that acts twice on the same store keeps the
    // reference.
    UIStore& Store() {
        auto* store = Open<UIStore>(UIPanelType::UIStore1);
        EXPECT_NE(store, nullptr);
        return *store;
    }
    static std::vector<bool> Shown(const UIStore& store) {
        std::vector<bool> shown;
        for (const auto& group : store.storeItems) shown.push_back(group->activeSelf());
        return shown;
    }
};

TEST_F(StoreTest, TheExchangeNeedsTheWholePrice) {
    Data().ChangeGemsCount(120);
    // Gems and coins share one balance: 120 - 120 + 2000 = 2000. Had the price not been taken, the
    // balance would read 2120.
    Store().OnButtonBuyCoinsTaped(0);
    EXPECT_EQ(Data().GetCoinsCount(), 2000) << "120 gems out, 2000 coins in, one balance";
    EXPECT_TRUE(IsOpen(UIPanelType::UISuccessful));

    // Without a new process the 2000 coins just gained would cover the second price.
    FreshProcess();
    // One short of the price, the nearest amount that must be refused, and refused without taking
    // a part of it.
    Data().ChangeGemsCount(119);
    Store().OnButtonBuyCoinsTaped(0);
    EXPECT_EQ(Data().GetCoinsCount(), 119);
    EXPECT_TRUE(IsOpen(UIPanelType::UITips)) << "not enough gems";
    EXPECT_NE(Panels().GetPanel(UIPanelType::UIShopCoins), nullptr) << "the refused spend leads to the shop";
}

TEST_F(StoreTest, BundlesGrantGemsBoostersUnlimitedTimeAndLives) {
    // The field boosters is the count expected of each of the three kinds, not their sum. Times
    // are in seconds: 3600 is an hour, 86400 a day.
    struct Case {
        Item item;
        int gems, boosters, boosterSeconds, livesSeconds;
    };
    const std::vector<Case> cases = {
        {Item::gems4, 2500, 0, 0, 0},          {Item::bundle1, 500, 1, 3600, 0},
        {Item::bundle2, 1000, 2, 43200, 0},    {Item::bundle3, 2500, 4, 86400, 21600},
        {Item::bundle4, 5000, 10, 259200, 43200}, {Item::bundle5, 10000, 24, 604800, 86400},
        {Item::bundle0, 0, 1, 3600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(static_cast<int>(c.item)));
        // Grants add up, so without this bundle2 would show 1 + 2 = 3 boosters instead of 2.
        FreshProcess();
        Buy(c.item);
        BoosterModel& boosters = BoosterModel::Instance();
        EXPECT_EQ(CoinsGained(), c.gems);
        for (BoosterType t : {BoosterType::Turnover, BoosterType::Wild, BoosterType::Undo})
            EXPECT_EQ(boosters.GetCount(t), c.boosters);
        EXPECT_EQ(boosters.GetCount(BoosterType::Add5Cards), 0);
        // One second of tolerance covers the time that passes between the purchase and the
        // reading.
        EXPECT_NEAR(boosters.GetUnlimitedLeftTime(BoosterType::AddJoker), c.boosterSeconds, 1);
        EXPECT_EQ(boosters.GetUnlimitedLeftTime(BoosterType::Wild), 0) << "only the three chosen before a level";
        EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), c.livesSeconds, 1);
    }
}

TEST_F(StoreTest, ABundleLengthensUnlimitedTimeStillRunning) {
    // Half an hour is still running when the hour is bought, so 5400 seconds must be left. A grant
    // that restarted the timer would leave 3600.
    BoosterModel::Instance().AddUnlimitedTime(BoosterType::Turnover, 1800);
    Buy(Item::bundle1);
    EXPECT_NEAR(BoosterModel::Instance().GetUnlimitedLeftTime(BoosterType::Turnover), 1800 + 3600, 1);
}

TEST_F(StoreTest, MoreShowsEveryGroupUntilTheStoreOpensAgain) {
    UIStore& store = Store();
    ASSERT_EQ(store.storeItems.size(), 6u);
    EXPECT_EQ(Shown(store), (std::vector<bool>{false, false, true, true, false, false}));
    store.OnButtonMoreTaped();
    EXPECT_EQ(Shown(store), std::vector<bool>(6, true));
    EXPECT_FALSE(store.buttonMore->activeSelf());
    store.OnCloseButtonTaped();
    Frames(30);
    UIStore& again = Store();
    EXPECT_EQ(Shown(again), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(Data().EnterStoreTimes(), 2);
}

TEST_F(StoreTest, LeavingTheStoreWithAPackOnSaleGoesBackToThePanelBelow) {
    Clock().isNetworkTimeReady = true;
    AllPacksModel::Instance().AdPackTime(AllPackType::SmallBeePack);
    const int left = AllPacksModel::Instance().GetPackLeftTime(AllPackType::SmallBeePack);
    // Opened before the store, so it lies beneath it and must be the last open panel once the
    // store has closed.
    Panels().OpenPanel(UIPanelType::UIPremiumDelibery);
    Store().OnCloseButtonTaped();
    Frames(30);
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(Panels().OpenPanels().empty());
    EXPECT_EQ(Panels().OpenPanels().back(), Panels().GetPanel(UIPanelType::UIPremiumDelibery));
    EXPECT_EQ(Panels().GetPanel(UIPanelType::UIAllPacks), nullptr) << "the farm offers no pack on leaving";
    EXPECT_NEAR(AllPacksModel::Instance().GetPackLeftTime(AllPackType::SmallBeePack), left, 1) << "its timer runs on";
}

} // namespace
