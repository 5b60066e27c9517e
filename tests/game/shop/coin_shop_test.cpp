// The coin shop: gears and chests priced from their tables, the sections it shows, and the
// offerwall on every third close.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/management/UIChestConfirmPurchase.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/shop/CoinShopPrices.h"
#include "game/shop/UIShopCoins.h"

namespace {

// Opens the shop on a wallet the test has filled beforehand. Fund the wallet before calling Shop,
// because the tests read labels and colours right after opening, without a refresh.
class CoinShopTest : public qvtest::ShopFixture {
protected:
    UIShopCoins& Shop() {
        auto* shop = Open<UIShopCoins>(UIPanelType::UIShopCoins);
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    static ResearchModel& Research() { return ResearchModel::Instance(); }
    static std::string Label(const engine::Ref<engine::Text>& t) { return t.Get() ? t->text() : "<none>"; }
    static void GiveCash(int type, const char* amount) { Data().ChangeCash(type, BigNum(amount)); }
};

TEST_F(CoinShopTest, EveryThirdCloseAsksForTheOfferwall) {
    UIShopCoins& shop = Shop();
    std::vector<int> offerwallAt;
    for (int close = 1; close <= 6; ++close) {
        // Cleared before each close, so an offerwall message counts only for the close that sent
        // it. The shop is opened again at the end of the round, ready for the next close.
        host->codes.clear();
        shop.OnButtonCloseTapedUI();
        Frames(30);
        if (std::count(host->codes.begin(), host->codes.end(), SystemPorting::ANDROID_MSG_SHOW_OFFERWALL)) offerwallAt.push_back(close);
        Panels().OpenPanel(UIPanelType::UIShopCoins);
        Frames(1);
    }
    EXPECT_EQ(offerwallAt, (std::vector<int>{3, 6}));
}

TEST_F(CoinShopTest, GearSlotsChargeWhatTheyShowAndStepThePriceOnce) {
    struct Case {
        int slot;
        bool byCoins;
        int gears;
    };
    // Slots 0 to 2 sell one gear and slots 3 to 5 sell ten. The remainder by 3 picks both the gear
    // type and the cash it costs, so slot 5 is type 2 and slot 3 is type 0.
    for (const Case c : {Case{0, false, 1}, Case{3, false, 10}, Case{1, true, 1}, Case{5, true, 10}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + (c.byCoins ? " for coins" : " for cash"));
        FreshProcess();
        const int type = c.slot % 3;
        const auto kind = static_cast<ResearchType>(type);
        GiveCash(type, "100ab");
        Data().ChangeCoinsCount(5000);
        UIShopCoins& shop = Shop();
        const BigNum cashBefore = Data().GetCash(type);
        const int coinsBefore = Data().GetCoinsCount();
        // Read before buying, because the purchase moves the gear index that the price is taken
        // from. Afterwards the label could no longer be compared with what was paid.
        const std::string shown = Label((c.byCoins ? shop.textSkillPointsCoins : shop.textSkillPointsCashes)[static_cast<size_t>(c.slot)]);
        EXPECT_EQ(shown.front() == ' ', c.slot >= 3) << "ten gears are set off by a blank";
        if (c.byCoins) shop.OnButtonBuySkillPointsByCoin(c.slot);
        else shop.OnButtonBuySkillPointsByCash(c.slot);
        EXPECT_EQ(Research().GetResearchGearCount(kind), c.gears);
        EXPECT_EQ(Research().GetCurrentGearIndex(kind), 1) << "one step, whatever the count";
        if (c.byCoins) {
            // std::stoi skips leading blanks, so the ten-gear labels need no trimming.
            EXPECT_EQ(coinsBefore - Data().GetCoinsCount(), std::stoi(shown));
        } else {
            // Both sides go through GetStringForShow, so the amounts are compared as displayed.
            // The label holds no more detail than that.
            EXPECT_EQ((cashBefore - Data().GetCash(type)).GetStringForShow(), BigNum(shown).GetStringForShow());
        }
        EXPECT_EQ(Label(shop.textSkillPointsPointCounts[static_cast<size_t>(c.slot)]), std::to_string(c.gears));
    }
}

TEST_F(CoinShopTest, TenGearsCost286TimesOneAtTheSamePosition) {
    for (int position : {0, 5, 40}) {
        // GearIndexMove takes a step, not a target, so the current index is subtracted. The index
        // carries over between rounds: the steps are 0, then 5, then 35 to reach 40.
        Research().GearIndexMove(ResearchType::Green, position - Research().GetCurrentGearIndex(ResearchType::Green));
        const BigNum single = *CoinShopPrices::GearCashPrice(0);
        const BigNum ten = *CoinShopPrices::GearCashPrice(3);
        EXPECT_EQ(ten.GetStringForShow(), (single * 286.0f).GetStringForShow()) << "position " << position;
    }
}

TEST_F(CoinShopTest, ASlotPastThePriceTableIsSoldOut) {
    // Starting from index 0, a move by the whole count lands one past the last price.
    Research().GearIndexMove(ResearchType::Red, ResearchModel::kGearPriceCount);
    // Plenty of cash and coins, so the refusals below cannot come from a short wallet.
    GiveCash(2, "999bz");
    Data().ChangeCoinsCount(5000);
    UIShopCoins& shop = Shop();
    EXPECT_EQ(Label(shop.textSkillPointsCashes[2]), CoinShopPrices::kSoldOut);
    const BigNum cash = Data().GetCash(2);
    shop.OnButtonBuySkillPointsByCash(2);
    // Slot 5 is the ten-gear slot of the same type as slot 2, so both ways of paying are tried
    // against the same exhausted table.
    shop.OnButtonBuySkillPointsByCoin(5);
    EXPECT_EQ(Research().GetResearchGearCount(ResearchType::Red), 0) << "no free gears";
    EXPECT_EQ(Data().GetCoinsCount(), 5000);
    EXPECT_EQ(Data().GetCash(2).GetStringForShow(), cash.GetStringForShow());
}

TEST_F(CoinShopTest, ACashPriceTheWalletJustCoversIsNotMarkedShort) {
    // Fills the wallet from the price as displayed, which may be rounded, and not from the exact
    // price. The shop must still treat that as enough.
    GiveCash(0, CoinShopPrices::GearCashText(0).c_str());
    UIShopCoins& shop = Shop();
    EXPECT_EQ(shop.textSkillPointsCashes[0]->color(), (engine::Color{1, 1, 1}));
    EXPECT_NE(shop.textSkillPointsCashes[3]->color(), (engine::Color{1, 1, 1})) << "ten gears cost more";
    // The wallet covers one gear, and ten cost 286 times as much, so this purchase must be refused
    // with a tip and no gears.
    shop.OnButtonBuySkillPointsByCash(3);
    EXPECT_EQ(Research().GetResearchGearCount(ResearchType::Green), 0);
    EXPECT_TRUE(IsOpen(UIPanelType::UITips)) << "not enough cash";
}

TEST_F(CoinShopTest, ChestsCostTheirTablePrice) {
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE("chest " + std::to_string(slot));
        FreshProcess();
        const int price = UIChestConfirmPurchase::prices[static_cast<size_t>(slot)];
        // Exactly the price, so a successful purchase leaves 0, and the second attempt below has
        // nothing to pay with.
        Data().ChangeCoinsCount(price);
        UIShopCoins& shop = Shop();
        EXPECT_EQ(Label(shop.textChestItemCoins[static_cast<size_t>(slot)]), std::to_string(price));
        shop.OnButtonBuyChestTaped(slot);
        EXPECT_EQ(Data().GetCoinsCount(), 0);
        // Chest types start at 1 while slots start at 0, so slot 0 gives the chest of type 1.
        EXPECT_EQ(ChestModel::Instance().GetChestCount(static_cast<ChestType>(slot + 1)), 1);
        shop.OnButtonBuyChestTaped(slot);
        EXPECT_EQ(ChestModel::Instance().GetChestCount(static_cast<ChestType>(slot + 1)), 1) << "refused when short";
    }
}

TEST_F(CoinShopTest, TheGearSectionNeedsTheFourthFloorsStore) {
    UIShopCoins& shop = Shop();
    EXPECT_FALSE(shop.objSkillPoints->activeSelf());
    DataMangagerStore::Instance().SetStoreOpen(UIShopCoins::kGearStoreFloor);
    // The shop was already open when the store was unlocked, so it is refreshed before the section
    // is checked again.
    shop.RefreshContent();
    EXPECT_TRUE(shop.objSkillPoints->activeSelf());
}

TEST_F(CoinShopTest, CoinPacksBuyItemsOneToSix) {
    UIShopCoins& shop = Shop();
    // Packs are numbered from 1 but labels from 0, so index 5 is the label of pack 6.
    EXPECT_EQ(Label(shop.textItemCoins[5]), "20000");
    shop.OnButtonBuyCoinsTaped(6);
    Frames(1);
    EXPECT_EQ(CoinsGained(), 20000);
    shop.OnButtonBuyCoinsTaped(7);
    EXPECT_TRUE(Logged("no coin pack 7"));
}

} // namespace
