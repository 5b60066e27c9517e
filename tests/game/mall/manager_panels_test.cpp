/*
 * Drives the managers panels of the running mall through their buttons and checks the result in
 * both the widgets and the rosters behind them. A test first prepares cash and waiting managers,
 * then calls BuildMall, opens a panel from its station and presses hire, boost, assign or sell.
 * The panel and its ManagerInfo cards show the same manager objects that StoreManagerModel or
 * ElevatorManagerModel hold, so a press can be verified on either side. Selling goes through one
 * dialog, used for store and elevator managers alike.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/DataUtil.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ManagerInfo.h"
#include "game/mall/management/UIElevatorManagers.h"
#include "game/mall/management/UIStoreManagerSell.h"
#include "game/mall/management/UIStoreManagers.h"
#include "game/mall/management/UIWarehouseManagers.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/MallFixture.h"

namespace {

using Manager = ManagerRoster::Manager;
using engine::GameObject;

// The running mall with its first store open; managers panels opened by the stations' buttons.
class ManagerPanelsTest : public qvtest::MallFixture {
protected:
    // Runs before the test's own BuildMall, so the mall is built with these stores already open.
    void SetUp() override {
        MallFixture::SetUp();
        DataMangagerStore::Instance().SetStoreOpen(0);
        DataMangagerStore::Instance().SetStoreOpen(1);
    }
    static StoreManagerModel& Store() { return StoreManagerModel::Instance(); }
    // Sets the wallet to an exact amount by paying in the difference, which is negative when the
    // wallet holds more than that.
    static void Hold(const char* cash) { Data().ChangeCash(0, BigNum(cash) - Data().GetCurrentCash()); }
    static std::string Cash() { return Data().GetCurrentCash().GetString(); }
    template <class Panel>
    static Panel& Shown(UIPanelType kind) {
        auto* p = dynamic_cast<Panel*>(UIManager::Instance().GetPanel(kind));
        EXPECT_NE(p, nullptr);
        EXPECT_TRUE(UIManager::IsShowing(p));
        return *p;
    }
    // Opens the panel through the floor's own button handler, so the panel is bound to that floor
    // the way it is in play. The frame lets it open before it is looked up.
    UIStoreManagers& OpenFloor(int layer) {
        StoreAt(layer).OnButtonManagerTaped();
        Frames(1);
        return Shown<UIStoreManagers>(UIPanelType::UIStoreManagers);
    }
    // Slots in a list may be empty references, so only the filled ones count. List 0 holds all
    // types together and the later lists hold one type each.
    static int Cards(const UIManagersPanel& p, size_t list) {
        int n = 0;
        for (const auto& c : p.listScrollItems[list])
            if (c.Get()) ++n;
        return n;
    }
    // Managers waiting unassigned for the floors (floor 0 keeps the first run's).
    static void Waiting(int count) {
        for (int i = 0; i < count; ++i) Store().NewStoreManager(0, "1K");
    }
    static ManagerInfo* Card(const UIManagersPanel& p, size_t list, size_t k) {
        GameObject* go = p.listScrollItems[list][k].Get();
        return go ? go->GetComponent<ManagerInfo>() : nullptr;
    }
};

TEST_F(ManagerPanelsTest, AHireForAnEmptyFloorTakesThePostAndTheNextPriceIsTheNextRow) {
    Hold("1M");
    BuildMall();
    int raised = 0;
    // The listener object is the owner of this subscription to a static event.
    UIStoreManagers::actionNewManager.Add(GameObject::Create("Listener"), [&raised] { ++raised; });
    UIStoreManagers& panel = OpenFloor(1);
    EXPECT_FALSE(panel.objTopAssignedManager.Get()->activeSelf());
    // The counter of hires so far selects the price row, so the price depends on how many managers
    // were ever hired and not on the floor.
    const int counter = Store().GetCurrentStoreManagerIndex();
    const std::string price = panel.textPrice.Get()->text();
    EXPECT_EQ(price, BigNum(DataUtil::managerData.Get(counter, 0)).GetStringForShow());
    // Read just before the press with no frame in between, so the income of the running mall
    // cannot blur the difference.
    const BigNum before = Data().GetCurrentCash();
    panel.buttonHire.Get()->Press();
    const Manager hired = Store().GetStoreManager(1);
    ASSERT_TRUE(hired);
    // The manager keeps the price as the text the player saw, and that same text is the amount
    // taken from the wallet.
    EXPECT_EQ(hired->hiredCash, price);
    EXPECT_EQ(Cash(), (before - BigNum(price)).GetString());
    EXPECT_TRUE(panel.objTopAssignedManager.Get()->activeSelf());
    EXPECT_EQ(panel.mngrInfoAssigned.Get()->boostManager, hired);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(panel.textPrice.Get()->text(), BigNum(DataUtil::managerData.Get(counter + 1, 0)).GetStringForShow());
}

TEST_F(ManagerPanelsTest, TenWaitingManagersShowTabsAndTheFirstListKeepsTen) {
    // Nine waiting managers still fit the single list. The three added later make 12, which
    // switches to tabs: the first list stops at 10 while the lists by type together hold all 12.
    Waiting(9);
    BuildMall();
    UIStoreManagers& panel = OpenFloor(0);
    EXPECT_TRUE(panel.objAllInOne.Get()->activeSelf());
    EXPECT_EQ(Cards(panel, 0), 9);
    Waiting(3);
    panel.RefreshContent();
    EXPECT_FALSE(panel.objAllInOne.Get()->activeSelf());
    EXPECT_TRUE(panel.objSeparated.Get()->activeSelf());
    EXPECT_EQ(Cards(panel, 0), 10);
    int byType = 0;
    for (size_t list = 1; list < panel.listScrollItems.size(); ++list) byType += Cards(panel, list);
    EXPECT_EQ(byType, 12) << "every waiting manager in its type's list";
}

TEST_F(ManagerPanelsTest, TooLittleCashDisablesTheHireAndATapPaysNothing) {
    Hold("1");
    BuildMall();
    UIStoreManagers& panel = OpenFloor(1);
    EXPECT_FALSE(panel.buttonHire.Get()->interactable());
    EXPECT_EQ(panel.textPrice.Get()->color(), (engine::Color{1, 0, 0, 1}));
    // Calling the handler directly goes past the disabled button, so the handler must refuse the
    // hire by itself.
    panel.OnButtonHireManagerTaped();
    EXPECT_FALSE(Store().GetStoreManager(1));
    EXPECT_EQ(Cash(), BigNum("1").GetString());
}

TEST_F(ManagerPanelsTest, TheCardsBoostTapBoostsTheAssignedManagerAndWritesTheRoster) {
    BuildMall();
    UIStoreManagers& panel = OpenFloor(0);
    ManagerInfo& card = *panel.mngrInfoAssigned.Get();
    const Manager m = Store().GetStoreManager(0);
    ASSERT_EQ(card.boostManager, m);
    ASSERT_TRUE(card.buttonBoost.Get()->interactable());
    card.buttonBoost.Get()->Press();
    EXPECT_GT(m->leftBoostTime, 0);
    EXPECT_FALSE(card.buttonBoost.Get()->interactable());
    // RefreshList replaces the managers in memory with those read from the file, so the manager is
    // fetched again; m would still show the boost even if nothing had been written.
    Store().RefreshList();  // what the file holds now
    EXPECT_GT(Store().GetStoreManager(0)->leftBoostTime, 0) << "written when tapped";
}

TEST_F(ManagerPanelsTest, AnUnassignedManagersCoolDownRunsOnceBySecondsWhateverTheRedraws) {
    Waiting(2);
    const Manager m = Store().GetUnuseStoreManager(0);
    // Set on the live object only. The final check reads through m too, so it relies on nothing
    // reloading the roster in between.
    m->leftFreezTime = 100;
    BuildMall();
    UIStoreManagers& panel = OpenFloor(0);
    // 20 rounds of 0.5 seconds are 10 seconds, so 100 falls to about 90. If each redraw also
    // started or ran a countdown, the value would drop well below that.
    for (int i = 0; i < 20; ++i) {
        panel.RefreshContent();  // porters paying in redraw the panel often
        RunFor(0.5f);
    }
    EXPECT_NEAR(m->leftFreezTime, 90, 0.5);
}

TEST_F(ManagerPanelsTest, SellingForHalfPaysOnceAndTheLateVideoPaysNothing) {
    Store().NewStoreManager(0, "1.5K");
    BuildMall();
    UIStoreManagers& panel = OpenFloor(0);
    ASSERT_EQ(Cards(panel, 0), 1);
    const Manager m = Store().GetUnuseStoreManager(0);
    Card(panel, 0, 0)->OnButtonSellTaped();
    Frames(1);
    auto& dialog = Shown<UIStoreManagerSell>(UIPanelType::UIStoreManagerSell);
    EXPECT_EQ(dialog.textCash.Get()->text(), "1.5K");
    // Starting the video pays nothing yet; payment belongs to SellFor100, which is called below as
    // the video's late ending.
    dialog.OnbuttonSell100Taped();  // the video starts ...
    const BigNum before = Data().GetCurrentCash();
    dialog.OnbuttonSell50Taped();   // ... and the player takes half meanwhile
    // Half of 1.5K is 750, and the manager leaves the roster at once.
    EXPECT_EQ(Cash(), (before + BigNum(750.0f)).GetString());
    EXPECT_EQ(Store().GetUnuseStoreManagerCount(), 0);
    dialog.SellFor100();
    dialog.OnbuttonSell50Taped();
    EXPECT_EQ(Cash(), (before + BigNum(750.0f)).GetString()) << "nothing more for a manager already sold";
    // The panel's list is redrawn while time passes, not within the sale itself.
    RunFor(0.5f);
    EXPECT_EQ(Cards(panel, 0), 0) << "the list under the dialog follows the sale";
}

TEST_F(ManagerPanelsTest, TheElevatorPanelHiresSellsAndAssignsFromItsOwnRoster) {
    Hold("100K");
    // The room has to be marked open before the mall is built.
    engine::Prefs::Get().SetInt(ElevatorRoom::kRoomOpenKey, 1);
    BuildMall();
    Frames(1);
    // The elevator has its first run's manager: its figure opens the panel.
    GameObject* figure = ElevatorController::Instance()->managerSlot.figure.Get();
    ASSERT_NE(figure->GetComponent<engine::Button>(), nullptr);
    figure->GetComponent<engine::Button>()->Press();
    Frames(1);
    auto& panel = Shown<UIElevatorManagers>(UIPanelType::UIElevatorManagers);
    // Taken before the hire to show that hiring for the elevator leaves the store roster as it
    // was.
    const int stores = Store().GetUnuseStoreManagerCount();
    panel.buttonHire.Get()->Press();
    ElevatorManagerModel& roster = ElevatorManagerModel::Instance();
    ASSERT_EQ(roster.GetUnuseManagerCount(), 1) << "the elevator has its first run's manager";
    EXPECT_EQ(Store().GetUnuseStoreManagerCount(), stores);
    const Manager waiting = roster.GetUnuseManager(0);
    // Assigning to an occupied post swaps the two managers: the new one takes the post and the
    // first run's manager becomes the only waiting card.
    Card(panel, 0, 0)->OnButtonAssignTaped();
    EXPECT_EQ(roster.GetManager(0), waiting);
    EXPECT_EQ(panel.mngrInfoAssigned.Get()->boostManager, waiting);
    ASSERT_EQ(Cards(panel, 0), 1) << "the one it replaced waits";
    Hold("1");
    // The card is looked up again, since slot 0 now stands for the manager that was replaced.
    Card(panel, 0, 0)->OnButtonSellTaped();
    Frames(1);
    Shown<UIStoreManagerSell>(UIPanelType::UIStoreManagerSell).OnbuttonSell50Taped();
    EXPECT_EQ(roster.GetUnuseManagerCount(), 0);
    // 1 in the wallet plus half of 100 makes 51.
    EXPECT_EQ(Cash(), BigNum("51").GetString()) << "half of the first manager's 100";
}

} // namespace
