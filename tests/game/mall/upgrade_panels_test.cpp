/*
 * Drives the upgrade panels of store, elevator and warehouse through their toggles and buttons in
 * a running mall. Each test sets saved levels and the wallet, builds the mall, opens a panel with
 * the station's own button, picks a mode and compares the texts with the station's prices. A tap
 * buys only if the price on the panel is still the price in force; otherwise the panel redraws and
 * waits for another tap. The stores share one mode, while elevator and warehouse each keep their
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/UIManager.h"
#include "game/mall/management/UIUpgradeElevator.h"
#include "game/mall/management/UIUpgradeFloor.h"
#include "game/mall/management/UIUpgradeWarehouse.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/MallFixture.h"

namespace {

// The running mall with its first store open and its stations' upgrade panels opened by their
// own buttons.
class UpgradePanelsTest : public qvtest::MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        DataMangagerStore::Instance().SetStoreOpen(0);
    }
    template <class Panel>
    static Panel& Shown(UIPanelType kind) {
        // The cast gives null for a missing panel as well as for one of another class, so the
        // check below covers both.
        auto* p = dynamic_cast<Panel*>(UIManager::Instance().GetPanel(kind));
        EXPECT_NE(p, nullptr);
        EXPECT_TRUE(UIManager::IsShowing(p));
        return *p;
    }
    UIUpgradeFloor& OpenStorePanel() {
        StoreAt(0).OnButtonUpgradeTaped();
        Frames(1);
        return Shown<UIUpgradeFloor>(UIPanelType::UIUpgradeFloor);
    }
    // Sets the wallet and the gems to exact amounts by applying the difference, so it can raise or
    // lower them at any point in a test.
    static void Hold(const char* cash, int gems) {
        Data().ChangeCash(0, BigNum(cash) - Data().GetCurrentCash());
        Data().ChangeBlueGemsCount(gems - Data().GetBlueGemsCount());
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t.Get()->text(); }
    // The toggle's index is the mode: 0 for x1, 1 for x10, 2 for x50 and 3 for max.
    static void Choose(UIUpgradePanel& p, int mode) { p.toggles[static_cast<size_t>(mode)].Get()->SetIsOn(true); }
    static bool Enabled(UIUpgradePanel& p) { return p.buttonUpgrade.Get()->interactable(); }
};

TEST_F(UpgradePanelsTest, AnX50TapPaysCashAndGemsRaisesTheStoreAndPaysSixCoinsAtOnce) {
    Hold("1M", 100);
    BuildMall();
    UIUpgradeFloor& panel = OpenStorePanel();
    Choose(panel, 2);
    // The mode was chosen on store 0's panel but is read back through store 5.
    EXPECT_EQ(DataMangagerStore::Instance().GetUpgradeSteps(5), 2) << "one mode for every store";
    EXPECT_EQ(Text(panel.textUpgrdeStepText), "Level Up X 50");
    EXPECT_EQ(Text(panel.textGemsNeeded), "50");
    // Price and wallet are noted before the tap, because the panel then shows the next offer.
    const BigNum price(Text(panel.textCashNeeded));
    EXPECT_EQ(price.GetString(), (StoreAt(0).GetStepsCash(50)).GetString());
    ASSERT_TRUE(Enabled(panel));
    const BigNum before = Data().GetCurrentCash();
    panel.buttonUpgrade.Get()->Press();
    EXPECT_EQ(StoreAt(0).level, 50);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), (before - price).GetString());
    EXPECT_EQ(Data().GetBlueGemsCount(), 50);
    EXPECT_EQ(Data().GetCoinsCount(), 6) << "milestones 10, 25 and 50 at prestige 0, paid before the coins fly";
    // Stores and levels count from 0 in the code and from 1 on the panel, so level 50 of store 0
    // reads as level 51 of store 1.
    EXPECT_EQ(Text(panel.textTitle), "Store 1 Level 51");
    RunFor(3);
    EXPECT_EQ(Data().GetCoinsCount(), 6) << "the flight pays nothing more";
}

TEST_F(UpgradePanelsTest, NearTheTopTheCountIsCutAndAtTheTopNothingIsOffered) {
    Hold("1", 1000);
    DataMangagerStore::Instance().SetStoreLevel(0, 795);
    BuildMall();
    UIUpgradeFloor& panel = OpenStorePanel();
    Choose(panel, 1);
    // From 795 only four levels remain below the top at 799, so x10 becomes 4. The wallet of 1
    // plays no part, as a fixed mode does not depend on the cash.
    EXPECT_EQ(Text(panel.textUpgrdeStepText), "Level Up X 4");
    EXPECT_EQ(Text(panel.textGemsNeeded), "4");
    EXPECT_EQ(Text(panel.textCashNeeded), StoreAt(0).GetStepsCash(4).GetString());
    // Holding exactly the shown price must be enough to buy.
    Hold(Text(panel.textCashNeeded).c_str(), 1000);
    panel.buttonUpgrade.Get()->Press();
    EXPECT_EQ(StoreAt(0).level, DataMangagerStore::kTopLevel);
    EXPECT_EQ(Text(panel.textUpgrdeStepText), "Level Up X 0");
    EXPECT_EQ(Text(panel.textGemsNeeded), "0");
    EXPECT_FALSE(panel.objPriceRow.Get()->activeSelf());
    EXPECT_TRUE(panel.textSliderMax.Get()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel.slider.Get()->value(), 1.0f);
    EXPECT_FALSE(Enabled(panel));
    RunFor(1.5f);
    EXPECT_FALSE(Enabled(panel)) << "the once-a-second refresh keeps it off";
    const int gems = Data().GetBlueGemsCount();
    // Calls the handler directly, past the disabled button, so it has to refuse by itself.
    panel.OnButtonUpgradeTaped();
    EXPECT_EQ(StoreAt(0).level, DataMangagerStore::kTopLevel);
    EXPECT_EQ(Data().GetBlueGemsCount(), gems);
}

TEST_F(UpgradePanelsTest, AWalletChangeAndAnEndedCostBoostShowTheNewPriceBeforeAnythingIsPaid) {
    Hold("1", 10);
    BuildMall();
    UIUpgradeFloor& panel = OpenStorePanel();
    Choose(panel, 0);
    EXPECT_FALSE(Enabled(panel));
    EXPECT_EQ(panel.textCashNeeded.Get()->color(), (engine::Color{1, 0, 0, 1}));
    // No frame runs between this change and the checks, so the panel must react to the wallet at
    // once and not wait for its periodic refresh.
    Hold("1M", 10);  // porters paying in
    EXPECT_TRUE(Enabled(panel));
    EXPECT_EQ(panel.textCashNeeded.Get()->color(), (engine::Color{1, 1, 1, 1}));

    const std::string shown = Text(panel.textCashNeeded);
    // Only the remembered text is altered, so it no longer matches the real price. The first tap
    // must notice this, restore the text and leave the buying to the second.
    panel.shown.cashText = "1";  // what a panel showed before a cost boost ended
    const BigNum wallet = Data().GetCurrentCash();
    panel.OnButtonUpgradeTaped();
    EXPECT_EQ(StoreAt(0).level, 0) << "nothing bought";
    EXPECT_EQ(Data().GetCurrentCash().GetString(), wallet.GetString());
    EXPECT_EQ(Text(panel.textCashNeeded), shown) << "the price in force is shown";
    panel.OnButtonUpgradeTaped();
    EXPECT_EQ(StoreAt(0).level, 1);
}

TEST_F(UpgradePanelsTest, MaxModeWithTooLittleCashOffersOneLevelInRed) {
    Hold("1", 10);
    BuildMall();
    UIUpgradeFloor& panel = OpenStorePanel();
    Choose(panel, 3);
    // One level is offered even though it cannot be paid, so the player sees what is missing.
    EXPECT_EQ(Text(panel.textUpgrdeStepText), "Level Up X 1");
    EXPECT_EQ(Text(panel.textCashNeeded), StoreAt(0).GetStepsCash(1).GetString());
    EXPECT_FALSE(Enabled(panel));
    EXPECT_EQ(panel.GetNextSteps(), 1);
}

TEST_F(UpgradePanelsTest, ElevatorAndWarehousePanelsUpgradeOnCashAloneWithTheirOwnModes) {
    Hold("1", 0);
    // Two levels below the top at 2399, so x50 on one panel and x10 on the other are both cut to
    // 2.
    ElevatorDataManager::Instance().SetLevel(2397);
    WarehouseDataManager::Instance().SetLevel(2397);
    WarehouseController::SetWarehousOpen();
    BuildMall();
    ElevatorController::Instance()->OnButtonUpgradeTaped();
    Frames(1);
    auto& elevator = Shown<UIUpgradeElevator>(UIPanelType::UIUpgradeElevator);
    Choose(elevator, 2);
    EXPECT_EQ(Text(elevator.textUpgrdeStepText), "Level Up X 2");
    // Exactly the price and no gems: these two stations must sell for cash alone.
    Hold(Text(elevator.textCashNeeded).c_str(), 0);
    EXPECT_EQ(Text(elevator.textBonus), "+15");
    EXPECT_EQ(DataMangagerStore::Instance().GetUpgradeSteps(0), 0) << "the store mode stays";
    elevator.buttonUpgrade.Get()->Press();
    EXPECT_EQ(ElevatorController::Instance()->level, ElevatorDataManager::kTopLevel);
    EXPECT_EQ(Data().GetBlueGemsCount(), 0);
    // Level 2399 is the milestone called 2400, because levels count from 0.
    EXPECT_EQ(Data().GetCoinsCount(), 15) << "the 2400 milestone";
    EXPECT_FALSE(Enabled(elevator));
    // Ends the elevator panel by calling its close handler directly, before the warehouse panel
    // opens.
    elevator.OnCloseAnimationFinshied();

    WarehouseController::Instance()->OnButtonUpgradeTaped();
    Frames(1);
    auto& warehouse = Shown<UIUpgradeWarehouse>(UIPanelType::UIUpgradeWarehouse);
    EXPECT_EQ(Text(warehouse.textUpgrdeStepText), "Level Up X 1") << "its own mode, x1";
    Choose(warehouse, 1);
    // The elevator still has x50 after the warehouse chose x10, so neither overwrites the other's
    // mode.
    EXPECT_EQ(ElevatorDataManager::Instance().GetUpgradeSteps(), 2);
    EXPECT_EQ(Text(warehouse.textUpgrdeStepText), "Level Up X 2");
    Hold(Text(warehouse.textCashNeeded).c_str(), 0);
    warehouse.buttonUpgrade.Get()->Press();
    EXPECT_EQ(WarehouseController::Instance()->level, WarehouseDataManager::kTopLevel);
    EXPECT_EQ(Text(warehouse.rows[4].value), WarehouseController::Instance()->LevelData().walkingSpeed.GetString())
        << "the top view's walking speed has no /s";
}

} // namespace
