/*
 * Runs the built mall frame by frame and checks how stores, elevator, warehouse and floors work
 * together. Cash passes from a clerk into its store's stock, by the elevator car to the pile at
 * the warehouse, and with the porters into the wallet. Most tests write saved state first (open
 * stores, levels, preference flags), then call BuildMall, then tap buttons and let time run. That
 * order matters because the stations pick up the saved state when they are built. The data
 * managers are shared singletons, so results are read both from them and from the views.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/UIManager.h"
#include "game/mall/management/UIStoreManagers.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/CashToStatusBarController.h"
#include "game/mall/simulation/ClerkManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/Porter.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/simulation/WarehouseManagerModel.h"
#include "game/mall/MallFixture.h"

namespace {

// The same rule as ClerkCycle::Time: about 5.33 seconds for the work, and as long again for the
// walk.
constexpr float kClerkTimeAtZero = 8.0f / 1.5f;  // walking speed 1.5 at level 0

class StationViewsTest : public qvtest::MallFixture {
protected:
    static DataMangagerStore& Stores() { return DataMangagerStore::Instance(); }
    // Marks the first count stores as open and gives them all the same zero-based level, so level
    // 9 is shown to the player as level 10.
    static void OpenStores(int count, int level = 0) {
        for (int i = 0; i < count; ++i) {
            Stores().SetStoreOpen(i);
            Stores().SetStoreLevel(i, level);
        }
    }
    static std::string Stock(int layer) { return Stores().GetLeftCash(layer).GetString(); }
};

// --- store and clerks ------------------------------------------------------------------------------

TEST_F(StationViewsTest, AClerkWithoutManagerWaitsForItsTapThenStocksHalfWayThroughTheWalk) {
    // Store 1 is tested because store 0 already has a manager in this setup, as the boost test
    // below relies on, and would collect by itself.
    OpenStores(2);
    BuildMall();
    ClerkManager& clerk = *StoreAt(1).clerkManagers[0];
    RunFor(1);
    clerk.onCollectTaped();
    EXPECT_FALSE(clerk.doCollect) << "a tap before the bubble shows does nothing";
    // With the second already run this makes about 5.73 seconds, just past the 5.33 of work, so
    // the bubble must be up.
    RunFor(kClerkTimeAtZero - 0.6f);
    EXPECT_TRUE(clerk.CashShowing());
    // Much longer than a whole cycle: without a tap the clerk neither walks nor stocks anything.
    RunFor(20);
    EXPECT_EQ(Stock(1), "0");
    EXPECT_TRUE(clerk.CashShowing());
    clerk.onCollectTaped();
    EXPECT_FALSE(clerk.CashShowing());
    // The cash lands at half the walk, about 2.67 seconds after the tap. The checks at 0.1 seconds
    // before and after pin that moment.
    RunFor(kClerkTimeAtZero / 2 - 0.1f);
    EXPECT_EQ(Stock(1), "0");
    RunFor(0.2f);
    EXPECT_EQ(Stock(1), StoreAt(1).LevelData().clerkCapacity.GetString());
    EXPECT_TRUE(ElevatorRoom::IsRoomOpen()) << "the first delivery opens the elevator";
}

TEST_F(StationViewsTest, ClerksAddedByALevelUpJoinAtClerkZerosNextCycle) {
    OpenStores(1, 8);
    BuildMall();
    StoreController& store = StoreAt(0);
    RunFor(1);
    ASSERT_FALSE(store.clerkManagers[1]->IsWorking());
    store.LevelUp(1);
    EXPECT_FALSE(store.clerkManagers[1]->IsWorking()) << "not at once";
    // Level 8 makes the clerk's time 8.08 / 1.5, about 5.39 seconds. Two of them cover the work
    // and the walk of the cycle in progress, and the extra second lets clerk 0 begin the next one,
    // where clerk 1 joins.
    RunFor(2 * (8.08f / 1.5f) + 1);
    EXPECT_TRUE(store.clerkManagers[1]->IsWorking());
}

TEST_F(StationViewsTest, RaisingAStorePastLevelEightShowsTheOtherUpgradeButtons) {
    OpenStores(1, 7);
    BuildMall();
    // The first raise reaches level 8, which is not enough. The second reaches level 9 and shows
    // both buttons.
    StoreAt(0).LevelUp(1);
    EXPECT_FALSE(ElevatorRoom::IsLevelUpShow());
    EXPECT_FALSE(WarehouseController::IsLevelUpShow());
    StoreAt(0).LevelUp(1);
    EXPECT_TRUE(ElevatorRoom::IsLevelUpShow());
    EXPECT_TRUE(WarehouseController::IsLevelUpShow());
    // The two flags are saved with different values for on, 100 for the warehouse and 1 for the
    // elevator. The open flags set elsewhere in these tests follow the same pattern.
    EXPECT_EQ(engine::Prefs::Get().GetInt("warehouse_level_up_show"), 100);
    EXPECT_EQ(engine::Prefs::Get().GetInt("elevator_level_up_show"), 1);
}

TEST_F(StationViewsTest, AManagersBoostRunsItsLengthThenCoolsDown) {
    OpenStores(1);
    BuildMall();
    auto manager = StoreManagerModel::Instance().GetStoreManager(0);
    ASSERT_TRUE(manager);
    StoreAt(0).OnButtonBoostTaped();
    EXPECT_FLOAT_EQ(manager->leftBoostTime, static_cast<float>(manager->boostTime));
    // A second tap during the boost must neither lengthen nor end it. The checks half a second
    // before and after the normal end would catch both.
    StoreAt(0).OnButtonBoostTaped();
    RunFor(static_cast<float>(manager->boostTime) - 0.5f);
    EXPECT_GT(manager->leftBoostTime, 0);
    RunFor(1);
    EXPECT_EQ(manager->leftBoostTime, 0);
    // The cooldown starts when the boost ends, which was half a second ago, so that much is
    // already gone from it.
    EXPECT_NEAR(manager->leftFreezTime, static_cast<float>(manager->freezTime) - 0.5f, 0.1f);
    RunFor(static_cast<float>(manager->freezTime), 0.1f);
    EXPECT_EQ(manager->leftFreezTime, 0);
    EXPECT_TRUE(StoreAt(0).managerSlot.boostButton->activeSelf());
}

TEST_F(StationViewsTest, TheStoreGivesTheCarNoMoreThanItsStock) {
    OpenStores(1);
    Stores().AddCash(0, BigNum(50.0f));
    BuildMall();
    // The car gets all it asks for or nothing: 51 from a stock of 50 is refused and leaves the
    // stock whole, while exactly 50 empties it.
    EXPECT_FALSE(StoreAt(0).TakeCash(BigNum(51.0f)));
    EXPECT_EQ(Stock(0), "50");
    EXPECT_TRUE(StoreAt(0).TakeCash(BigNum(50.0f)));
    EXPECT_EQ(StoreAt(0).textCashLeft->text(), "0");
}

// --- quick upgrade --------------------------------------------------------------------------------

class QuickUpgradeTest : public StationViewsTest {
protected:
    // Builds the mall with store 0 at the given level and refreshes it after the cash and gems
    // arrive. The refresh matters because a tap is checked against shownOffer, which would
    // otherwise still describe the old wallet.
    StoreController& Ready(int level, const char* cash, int gems) {
        OpenStores(1, level);
        BuildMall();
        GiveCash(cash);
        Data().ChangeBlueGemsCount(gems);
        StoreAt(0).RefreshContent();
        return StoreAt(0);
    }
};

TEST_F(QuickUpgradeTest, CashAndGemsGoTogetherWithTheMilestoneCoins) {
    StoreController& store = Ready(8, "1M", 3);
    const BigNum before = Data().GetCurrentCash();
    // The price is read before the tap, since the purchase replaces the offer with the one for the
    // next level.
    const BigNum price(store.shownOffer.cashText);
    store.OnButtonUpgradeRightNowTaped();
    EXPECT_EQ(store.level, 9);
    EXPECT_EQ(Stores().GetStoreLevel(0), 9);
    EXPECT_EQ(Data().GetBlueGemsCount(), 2);
    EXPECT_EQ((before - price).GetString(), Data().GetCurrentCash().GetString());
    // Levels count from 0, so reaching level 9 is the milestone called 10.
    EXPECT_EQ(Data().GetCoinsCount(), 2) << "milestone 10 is paid with the upgrade";
}

TEST_F(QuickUpgradeTest, TooFewGemsOpenTheOutOfToolsPanelAndBuyNothing) {
    Data().SetGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE);
    StoreController& store = Ready(20, "1M", 4);
    // Mode 1 asks for ten levels and so ten gems, against the four in hand. The cash would
    // suffice, which leaves the gems as the only reason to refuse.
    Stores().SetUpgradeSteps(0, 1);
    store.RefreshContent();
    const std::string cash = Data().GetCurrentCash().GetString();
    // A value other than Gems is planted first, so the last check proves that the tap itself set
    // it.
    UIOutOfTools::farmTools = static_cast<FarmTools>(7);
    store.OnButtonUpgradeRightNowTaped();
    EXPECT_EQ(store.level, 20);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), cash);
    EXPECT_EQ(Data().GetBlueGemsCount(), 4);
    EXPECT_EQ(UIOutOfTools::farmTools, FarmTools::Gems);
}

TEST_F(QuickUpgradeTest, APriceThatMovedSinceItWasShownBuysNothing) {
    StoreController& store = Ready(20, "1M", 10);
    auto manager = StoreManagerModel::Instance().GetStoreManager(0);
    // The boost is written straight into the manager without a refresh, so the store still shows
    // the old price while the price in force is lower. The first tap finds the difference and only
    // redraws, even though the new price favours the player.
    manager->type = 2;
    manager->boostEffect = 20;
    manager->leftBoostTime = 30;  // a cost boost starts after the button was drawn
    const std::string cash = Data().GetCurrentCash().GetString();
    store.OnButtonUpgradeRightNowTaped();
    EXPECT_EQ(store.level, 20);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), cash);
    store.OnButtonUpgradeRightNowTaped();
    EXPECT_EQ(store.level, 21) << "the refreshed price is bought at the next tap";
}

TEST_F(QuickUpgradeTest, TheTopLevelChargesNothing) {
    StoreController& store = Ready(799, "1M", 10);
    const std::string cash = Data().GetCurrentCash().GetString();
    // At level 799 there is no next level, so a tap must cost neither cash nor gems although the
    // wallet holds plenty of both.
    store.OnButtonUpgradeRightNowTaped();
    EXPECT_EQ(store.level, 799);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), cash);
    EXPECT_EQ(Data().GetBlueGemsCount(), 10);
    EXPECT_FALSE(store.objUpgradeButton->activeSelf());
}

// --- elevator ------------------------------------------------------------------------------------

TEST_F(StationViewsTest, AFullCarUnloadsWithoutClimbing) {
    // The car is filled by hand up to its load before it sets out. With no room left it has no
    // reason to climb and should unload where it stands.
    OpenStores(1);
    engine::Prefs::Get().SetInt(ElevatorRoom::kRoomOpenKey, 1);
    BuildMall();
    ElevatorRoom& room = *ElevatorRoom::Instance();
    const BigNum load = ElevatorDataManager::Instance().GetLevelData(0).load;
    room.SetCash(load.GetStringForShow());
    const float restY = room.car->transform().localPosition().y;
    float highest = restY;
    ElevatorDataManager& elevator = ElevatorDataManager::Instance();
    // Runs for at most 600 frames, ten seconds at 60 frames a second, and stops at the first
    // unload. The highest point is tracked on every frame, because a short climb would not show in
    // the final position.
    for (int f = 0; f < 600 && !(elevator.GetLeftCash() > BigNum(0.0f)); ++f) {
        Frames(1);
        highest = std::max(highest, room.car->transform().localPosition().y);
    }
    EXPECT_FLOAT_EQ(highest, restY);
    // The car holds its content as display text, so the pile receives the load as rounded for
    // show. The expected value goes through the same text.
    EXPECT_EQ(elevator.GetLeftCash().GetString(), BigNum(load.GetStringForShow()).GetString());
    EXPECT_EQ(room.GetCash(), "0");
    EXPECT_TRUE(WarehouseDataManager::Instance().IsPorterFirstStartWork()) << "the first unload starts the porters";
    EXPECT_TRUE(WarehouseController::IsWarehouseOpen());
}

TEST_F(StationViewsTest, TheCarKeepsItsContentInDisplayPrecision) {
    BuildMall();
    ElevatorRoom& room = *ElevatorRoom::Instance();
    // 1234 is kept as 1.23K, so the last 4 is lost. Taking out more than the car holds is refused
    // and changes nothing.
    EXPECT_TRUE(room.ChangeCash(BigNum(1234.0f)));
    EXPECT_EQ(room.GetCash(), "1.23K");
    EXPECT_FALSE(room.ChangeCash(BigNum(-2000.0f)));
    EXPECT_EQ(room.GetCash(), "1.23K");
}

TEST_F(StationViewsTest, TapsDuringATripStartExactlyOneMoreTrip) {
    OpenStores(1);
    WithoutManager(ElevatorManagerModel::Instance(), "elvator_manager_list_");
    engine::Prefs::Get().SetInt(ElevatorRoom::kRoomOpenKey, 1);
    BuildMall();
    ElevatorRoom& room = *ElevatorRoom::Instance();
    RunFor(1);
    const float restY = room.car->transform().localPosition().y;
    // Counts departures: a trip starts when the car is seen more than one unit above its rest
    // height after having been at or below it. A car already up at the first frame counts as one
    // start, so the two frames run before the second call lose no trip.
    auto trips = [&](float seconds) {
        int starts = 0;
        bool away = false;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            const bool up = room.car->transform().localPosition().y > restY + 1;
            if (up && !away) ++starts;
            away = up;
        }
        return starts;
    };
    EXPECT_EQ(trips(3), 0) << "no manager: the car waits for a tap";
    room.OnButtonDoCollectTaped();
    // The two frames let the first trip begin, so the next two taps fall within it. Together they
    // queue one further trip, not two.
    Frames(2);
    room.OnButtonDoCollectTaped();
    room.OnButtonDoCollectTaped();
    EXPECT_EQ(trips(10), 2) << "the tapped trip and one more";
}

// --- warehouse -----------------------------------------------------------------------------------

TEST_F(StationViewsTest, NoPorterWorksBeforeTheFirstUnload) {
    // An open warehouse is not enough to start the porters. They also need the flag that the first
    // elevator unload sets.
    engine::Prefs::Get().SetInt(WarehouseController::kOpenKey, 100);
    BuildMall();
    RunFor(2);
    WarehouseController& warehouse = *WarehouseController::Instance();
    EXPECT_TRUE(warehouse.body->activeSelf());
    for (auto& p : warehouse.porters) EXPECT_FALSE(p->Running());
    WarehouseDataManager::Instance().SetPorterFirstStartWork();
    warehouse.ScheduleClerks();
    EXPECT_TRUE(warehouse.porters[0]->IsWorking());
    EXPECT_FALSE(warehouse.porters[1]->IsWorking()) << "one porter at level 0";
    // Scheduling again must leave a porter that is already running at work.
    warehouse.ScheduleClerks();
    EXPECT_TRUE(warehouse.porters[0]->Running());
}

TEST_F(StationViewsTest, WithoutManagerACollectTapSendsEachPorterOnOneTrip) {
    WithoutManager(WarehouseManagerModel::Instance(), "warehouse_manager_list_");
    engine::Prefs::Get().SetInt(WarehouseController::kOpenKey, 100);
    WarehouseDataManager::Instance().SetPorterFirstStartWork();
    ElevatorDataManager::Instance().ChangeCash(BigNum("1K"));
    BuildMall();
    RunFor(2);
    // The pile is the cash that the elevator has unloaded and the porters carry off. It is read
    // after two seconds, once the mall has settled.
    const BigNum pile = ElevatorDataManager::Instance().GetLeftCash();
    RunFor(10);
    EXPECT_EQ(ElevatorDataManager::Instance().GetLeftCash().GetString(), pile.GetString()) << "waits for a tap";
    WarehouseController::Instance()->OnButtonCollectTaped();
    // Long enough for a porter to reach the pile and take its load. The 30 seconds that follow
    // would show a second trip if the porter went again without a tap.
    RunFor(5.2f);
    const BigNum taken = ElevatorDataManager::Instance().GetLeftCash();
    EXPECT_LT(taken, pile);
    RunFor(30);
    EXPECT_EQ(ElevatorDataManager::Instance().GetLeftCash().GetString(), taken.GetString()) << "one trip per tap";
    EXPECT_GT(Data().GetCurrentCash(), BigNum("10"));
}

TEST_F(StationViewsTest, APayInLandsAfterItsDelayWithTheMultiplierOfItsStart) {
    engine::Prefs::Get().SetInt(WarehouseController::kOpenKey, 100);
    BuildMall();
    CashToStatusBarController& label = *WarehouseController::Instance()->porters[0]->cashToStatusBarController;
    WareHouseBoosters::totalTimes = 3;
    const BigNum start = Data().GetCurrentCash();
    // The multiplier is taken when the animation starts, so 100 becomes 300 although the booster
    // is back at 1 long before the cash lands.
    label.ShowAnimation(BigNum(100.0f));
    WareHouseBoosters::totalTimes = 1;
    // The pay-in lands between 1.7 and 1.9 seconds after its start. No porter has been allowed to
    // start here, so nothing else can change the wallet.
    RunFor(1.7f);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), start.GetString());
    RunFor(0.2f);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), (start + BigNum(300.0f)).GetString());
}

// --- floors ----------------------------------------------------------------------------------------

TEST_F(StationViewsTest, FloorsStackByTheFloorHeight) {
    BuildMall();
    // Floor 0 lies at 698 and each further floor 314 higher, so floor 1 is at 1012 and floor 29 at
    // 9804.
    for (int i : {0, 1, 29}) EXPECT_FLOAT_EQ(FloorAt(i).transform().localPosition().y, 698 + 314.0f * static_cast<float>(i));
    OpenStores(1);
    EXPECT_FLOAT_EQ(StoreAt(0).transform().localPosition().x, 670);
}

TEST_F(StationViewsTest, OpeningTheSecondFloorShowsTheShopsAndTheBoosterSlot) {
    OpenStores(1);
    BuildMall();
    GiveCash("5K");
    // Floor 1 is the second floor, since floors count from 0. The 5K covers its price of 1K.
    FloorAt(1).OnButtonOpenByCashTaped();
    RunFor(1);
    EXPECT_EQ(FloorStoreOpenMananger::openLayerCount, 2);
    EXPECT_TRUE(WarehouseController::IsBoosterSlotShow());
    EXPECT_TRUE(Data().IsGuideReady(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE));
    EXPECT_FALSE(FloorAt(1).blocksArray[0]->activeSelf());
    EXPECT_TRUE(FloorAt(2).buttonByCash->gameObject()->activeSelf()) << "the floor above is next";
}

TEST_F(StationViewsTest, AWaitThatRanOutWhileAwayRemovesTheBarrierAtTheFirstRefresh) {
    OpenStores(5);
    Data().SetBarrierStatus(0, 2);
    Data().StartUnblockTime(0);
    // The wait is started first and then used up completely, which leaves a paid barrier with no
    // time left, as after a long absence. Floor 5 carries barrier 0.
    Data().SubtractAllUnblockTime(0);
    BuildMall();
    EXPECT_EQ(Data().GetBarrierStatus(0), 3);
    FloorAt(5).RefreshContent();
    EXPECT_FALSE(FloorAt(5).unblockByVideos->activeSelf());
    EXPECT_FALSE(FloorAt(5).removeBarriers->activeSelf());
}

} // namespace

namespace {

TEST_F(StationViewsTest, AStationGoingAwayLeavesTheOtherListenersOfNewManagers) {
    OpenStores(2);
    BuildMall();
    int heard = 0;
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    UIStoreManagers::actionNewManager.Add(listener, [&] { ++heard; });
    // Destroys the store at once and not at the end of a frame, so its listener must be gone
    // before the next Invoke. Only its own entry may go: clearing the whole list would leave heard
    // at 0.
    engine::GameObject::DestroyImmediate(StoreAt(1).gameObject());
    UIStoreManagers::actionNewManager.Invoke();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(UIStoreManagers::actionNewManager.Count(), 2u) << "store 0 and the listener";
}

TEST_F(StationViewsTest, HidingTheMallStopsTheLoopsAndShowingItStartsThemAgain) {
    OpenStores(1);
    engine::Prefs::Get().SetInt(ElevatorRoom::kRoomOpenKey, 1);
    engine::Prefs::Get().SetInt(WarehouseController::kOpenKey, 100);
    WarehouseDataManager::Instance().SetPorterFirstStartWork();
    engine::GameObject* tower = BuildMall();
    // Lets the whole chain from clerk to wallet get under way, so that the loops have something to
    // stop when the mall is hidden.
    RunFor(30);
    tower->SetActive(false);
    // One frame lets the hiding take effect before the wallet and the stock are noted for
    // comparison.
    Frames(1);
    const std::string wallet = Data().GetCurrentCash().GetString();
    const std::string stock = Stock(0);
    RunFor(30);
    EXPECT_EQ(Data().GetCurrentCash().GetString(), wallet);
    EXPECT_EQ(Stock(0), stock);
    tower->SetActive(true);
    RunFor(30);
    EXPECT_GT(Data().GetCurrentCash(), BigNum(wallet));
    EXPECT_TRUE(WarehouseController::Instance()->porters[0]->Running());
}

} // namespace
