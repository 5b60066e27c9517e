/*
 * Checks the saved levels, cash, prices and output of the stores, the elevator and the warehouse.
 * The three data managers are shared objects whose keys depend on the current mall and its
 * prestige count, so tests set those first. The searches for the largest affordable upgrade add up
 * single prices near the top level and use a table of block prices further down, and a running
 * manager boost scales the result. Expected sums are built from the same prices and compared as
 * text, so they must be added in the same grouping.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/simulation/WarehouseManagerModel.h"
#include "support/GameFixture.h"

namespace {

// Large enough that the searches using it end at the top level and not for lack of cash.
const BigNum kAmple("1bz");

class StationDataTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
    }
    static DataMangagerStore& Store() { return DataMangagerStore::Instance(); }
    static ElevatorDataManager& Elevator() { return ElevatorDataManager::Instance(); }
    static WarehouseDataManager& Warehouse() { return WarehouseDataManager::Instance(); }
    static void SetPrestige(int count) { DataManager::Instance().SetCurrentPrestige(count); }

    // Puts a manager of `type` boosting with `effect` percent on a roster's position 0.
    template <class Roster>
    static void Boosting(Roster& roster, int type, int effect) {
        // The handle refers to the roster's own record, so the fields set here are seen by the
        // price code. A failed ASSERT leaves only this helper, and the calling test goes on.
        auto m = roster.GetManager(0);
        ASSERT_TRUE(m);
        m->type = type;
        m->boostEffect = effect;
        // The boost counts only while time is left, so this must be above 0.
        m->leftBoostTime = 30;
    }
};

std::string Text(const BigNum& n) { return n.GetString(); }

// --- milestones ------------------------------------------------------------------------------

TEST_F(StationDataTest, MilestoneCoinsCountMilestonesPassedAndHalveAfterPrestige) {
    struct Case {
        const char* station;
        int from, to, coinsAtZero, coinsAfter;
    };
    // A milestone counts if it lies above the starting level and not above the final one. A store
    // going from 9 to 26 passes 10 and 25, which pays 2 * 2 = 4 coins at count 0 and 2 * 1 = 2
    // later. The warehouse passes 2000 and 2200 from 1999, but only 2200 from 2000. Elevator and
    // warehouse drop from 15 to 5 for each milestone, not to half.
    const Case cases[] = {
        {"store", 9, 26, 4, 2},       {"store", 10, 10, 0, 0},          {"elevator", 9, 10, 15, 5},
        {"elevator", 149, 250, 30, 10}, {"warehouse", 1999, 2200, 30, 10}, {"warehouse", 2000, 2200, 15, 5},
    };
    auto coins = [](const Case& c) {
        const std::string s = c.station;
        if (s == "store") return Store().GetBonusCoinsCount(c.from, c.to);
        if (s == "elevator") return Elevator().GetBonusCoinsCount(c.from, c.to);
        return Warehouse().GetBonusCoinsCount(c.from, c.to);
    };
    for (const Case& c : cases) {
        SetPrestige(0);
        EXPECT_EQ(coins(c), c.coinsAtZero) << c.station << " " << c.from << "->" << c.to;
        // The count is changed between the two calls because the reward is looked up at the moment
        // of asking.
        SetPrestige(1);
        EXPECT_EQ(coins(c), c.coinsAfter) << c.station << " " << c.from << "->" << c.to;
    }
}

TEST_F(StationDataTest, MilestoneBarBoundsAroundEachLevel) {
    struct Case {
        const char* station;
        int level, next, start;
    };
    // A level that is itself a milestone starts the next stretch: store level 10 runs from 10 to
    // 25, while 9 still runs from 0 to 10. From the last milestone on there is no next one, and
    // both bounds are -1.
    const Case cases[] = {
        {"store", 0, 10, 0},         {"store", 9, 10, 0},           {"store", 10, 25, 10},
        {"store", 799, 800, 700},    {"store", 800, -1, -1},        {"elevator", 150, 250, 150},
        {"elevator", 300, 350, 250}, {"elevator", 2060, 2150, 2050}, {"elevator", 2400, -1, -1},
        {"warehouse", 2050, 2200, 2000}, {"warehouse", 2250, 2300, 2200}, {"warehouse", 2400, -1, -1},
    };
    for (const Case& c : cases) {
        const std::string s = c.station;
        const int next = s == "store"      ? Store().getNextBonusLevel(c.level)
                         : s == "elevator" ? Elevator().getNextBonusLevel(c.level)
                                           : Warehouse().GetNextBonusLevel(c.level);
        const int start = s == "store"      ? Store().getThisBonusStartLevel(c.level)
                          : s == "elevator" ? Elevator().getThisBonusStartLevel(c.level)
                                            : Warehouse().GetThisBonusStartLevel(c.level);
        EXPECT_EQ(next, c.next) << c.station << " " << c.level;
        EXPECT_EQ(start, c.start) << c.station << " " << c.level;
    }
}

TEST_F(StationDataTest, ElevatorMilestonesRiseStrictly) {
    const auto& levels = ElevatorDataManager::bonusLevels;
    // Fails on a repeated value as well as on a swapped pair. The loop starts at 1 because each
    // value is compared with the one before.
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i - 1], levels[i]) << i;
}

// --- largest affordable upgrade ----------------------------------------------------------------

struct Search {
    int steps = 0;
    BigNum cash;
};

// Searches for floor 0, the one store these tests price.
Search StoreSearch(int start, const BigNum& wallet) {
    Search s;
    DataMangagerStore::Instance().GetMaxSpendCash(0, start, wallet, s.steps, s.cash);
    return s;
}
Search ElevatorSearch(int start, const BigNum& wallet) {
    Search s;
    ElevatorDataManager::Instance().GetMaxSpendCash(start, wallet, s.steps, s.cash);
    return s;
}
Search WarehouseSearch(int start, const BigNum& wallet) {
    Search s;
    WarehouseDataManager::Instance().GetMaxSpendCash(start, wallet, s.steps, s.cash);
    return s;
}

TEST_F(StationDataTest, MaxSearchStopsAtTheTopLevel) {
    struct Case {
        const char* what;
        Search found;
        int steps;
    };
    // The searches run while this table is built, which is inside the test and so after the
    // fixture's set-up. The expected steps are the top level minus the start: 799 - 649 = 150 for
    // a store, and 2399 - 2394 = 5 for the elevator.
    const Case cases[] = {
        {"store at top", StoreSearch(799, kAmple), 0},
        {"store 150 left", StoreSearch(649, kAmple), 150},
        {"elevator at top", ElevatorSearch(2399, kAmple), 0},
        {"elevator 5 left", ElevatorSearch(2394, kAmple), 5},
        {"elevator 100 left", ElevatorSearch(2299, kAmple), 100},
        {"warehouse 4 left", WarehouseSearch(2395, kAmple), 4},
        {"warehouse at top", WarehouseSearch(2399, kAmple), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found.steps, c.steps) << c.what;
        // With no level to buy, the price must be a plain 0.
        if (c.steps == 0) EXPECT_EQ(Text(c.found.cash), "0") << c.what;
    }
}

TEST_F(StationDataTest, MaxSearchPricesTheLastLevelsOneByOne) {
    BigNum elevator(0.0f), warehouse(0.0f);
    // The price at level l pays for the rise from l to l + 1. Five rises from 2394 therefore use
    // the prices of 2394 to 2398, and the price of the top level is left out.
    for (int l = 2394; l < 2399; ++l) elevator = elevator + Elevator().GetUpgradeCash(l);
    for (int l = 2395; l < 2399; ++l) warehouse = warehouse + Warehouse().GetUpgradeCash(l);
    EXPECT_EQ(Text(ElevatorSearch(2394, kAmple).cash), Text(elevator));
    EXPECT_EQ(Text(WarehouseSearch(2395, kAmple).cash), Text(warehouse));
}

TEST_F(StationDataTest, MaxSearchTakesBlocksOnlyWhileMoreLevelsRemainThanTheBlock) {
    // 2299 has exactly 100 left: nine blocks of ten, then ten single levels.
    BigNum expected(0.0f);
    // With exactly 100 levels left the block of 100 is not used, as more than that would have to
    // remain. Blocks of ten then run from 2299 to 2389, where ten are left and the same rule leads
    // to single levels. The block prices come from the warehouse class, while the single ones are
    // the elevator's own.
    for (int b = 0; b < 9; ++b) expected = expected + WarehouseDataManager::BlockCash(2299 + 10 * b, 0);
    for (int l = 2389; l < 2399; ++l) expected = expected + Elevator().GetUpgradeCash(l);
    EXPECT_EQ(Text(ElevatorSearch(2299, kAmple).cash), Text(expected));
}

TEST_F(StationDataTest, AWalletEqualToTheNextPriceBuysNothing) {
    const BigNum storePrice = Store().GetUpgradeCash(0, 0);
    // The wallet must hold more than the price. Equal cash buys no level here, although a prestige
    // can be paid with exactly its price.
    EXPECT_EQ(StoreSearch(0, storePrice).steps, 0);
    EXPECT_EQ(ElevatorSearch(0, Elevator().GetUpgradeCash(0)).steps, 0);
    EXPECT_EQ(WarehouseSearch(0, Warehouse().GetUpgradeCash(0)).steps, 0);
    // One and a half times the price covers the first level but not the second.
    EXPECT_EQ(StoreSearch(0, storePrice * 1.5f).steps, 1);
}

TEST_F(StationDataTest, ACostBoostScalesEveryPriceOfTheSearch) {
    // The plain search has to be made first, because the boost set next stays on the shared
    // roster.
    const Search plain = ElevatorSearch(2394, kAmple);
    // The effect is the percentage still to be paid: 20 makes the total 0.2 times the plain one,
    // and 30 for the warehouse makes it 0.3 times. The number of steps stays at 5, as the top
    // level limits it.
    Boosting(ElevatorManagerModel::Instance(), 3, 20);
    const Search boosted = ElevatorSearch(2394, kAmple);
    EXPECT_EQ(boosted.steps, 5);
    EXPECT_EQ(Text(boosted.cash), Text(plain.cash * 0.2f));

    const Search warehousePlain = WarehouseSearch(2395, kAmple);
    Boosting(WarehouseManagerModel::Instance(), 3, 30);
    EXPECT_EQ(Text(WarehouseSearch(2395, kAmple).cash), Text(warehousePlain.cash * 0.3f));
}

TEST_F(StationDataTest, AnIdleCostManagerChangesNoPrice) {
    auto m = ElevatorManagerModel::Instance().GetManager(0);
    ASSERT_TRUE(m);
    m->type = 3;
    m->boostEffect = 20;
    // Type and effect are those of a cost boost, but no time is left, so the sum of the plain
    // prices must come out.
    m->leftBoostTime = 0;
    const Search s = ElevatorSearch(2394, kAmple);
    BigNum sum(0.0f);
    for (int l = 2394; l < 2399; ++l) sum = sum + Elevator().GetUpgradeCash(l);
    EXPECT_EQ(Text(s.cash), Text(sum));
}

// --- the bulk upgrade table --------------------------------------------------------------------

TEST_F(StationDataTest, BulkTableSumsTheElevatorPrices) {
    // A row is the level to start from. Column 0 adds up ten levels and column 1 a hundred, so row
    // 0 gives 12.4K and 2.11B. The values are rounded display texts.
    const DataGrid& t = WarehouseDataManager::open10_100Cash();
    EXPECT_EQ(t.Get(0, 0), "12.4K");
    EXPECT_EQ(t.Get(0, 1), "2.11B");
    EXPECT_EQ(t.Get(1, 0), "14.9K");
    EXPECT_EQ(t.Get(1, 1), "2.38B");
    EXPECT_EQ(t.Get(2399, 1), "3.76bg");
    // The last rows are cut at the top level: row 2399 holds its own price only.
    EXPECT_EQ(t.Get(2399, 0), Elevator().GetUpgradeCash(2399).GetStringForShow());
}

// --- stored state ------------------------------------------------------------------------------

TEST_F(StationDataTest, StoreStockTakesOnlyWhatItHolds) {
    Store().AddCash(3, BigNum("1.5K"));
    // A refused payment takes nothing, not even the part that is there. An amount equal to the
    // stock is accepted and leaves 0, which is also what gets saved.
    EXPECT_FALSE(Store().TrySpendCash(3, BigNum("2K")));
    EXPECT_EQ(Text(Store().GetLeftCash(3)), "1.5K");
    EXPECT_TRUE(Store().TrySpendCash(3, BigNum("1.5K")));
    EXPECT_EQ(Text(Store().GetLeftCash(3)), "0");
    EXPECT_EQ(engine::Prefs::Get().GetString("cash_count0_0_0_3"), "0");
}

TEST_F(StationDataTest, ElevatorPileRefusesToGoBelowZero) {
    int raised = 0;
    auto sub = Elevator().cashChangeAction.Subscribe([&] { ++raised; });
    // The pile keeps three digits, so 1234 becomes 1.23K both in memory and in the saved text.
    EXPECT_TRUE(Elevator().ChangeCash(BigNum("1234")));
    EXPECT_EQ(engine::Prefs::Get().GetString("elevator_cash_count0_0_0_"), "1.23K");
    // 1.23K - 1.24K would be negative, so the change is refused. The pile stays as it was and
    // subscribers are not told, which leaves the count of calls at 1.
    EXPECT_FALSE(Elevator().ChangeCash(BigNum(0.0f) - BigNum("1.24K")));
    EXPECT_EQ(Text(Elevator().GetLeftCash()), "1.23K");
    EXPECT_EQ(raised, 1);
}

TEST_F(StationDataTest, KeysCarryTheMallSuffix) {
    DataManager& data = DataManager::Instance();
    // The suffix is made of cash type, building and prestige count, here 0_1_2, and store keys add
    // the store's index. Mall and count are set before anything is written, so that the values
    // land under these keys.
    data.SetCurrentBuilding(1);
    data.SetBuidingPrestige(0, 1, 2);
    EXPECT_FALSE(Warehouse().IsPorterFirstStartWork());
    Warehouse().SetPorterFirstStartWork();
    // The exact spelling of the keys matters, capitals and underscores included. Under a changed
    // name, progress saved earlier would no longer be found.
    EXPECT_EQ(engine::Prefs::Get().GetInt("porter_start_work0_1_2"), 1);
    Store().SetStoreOpen(4);
    Store().SetStoreLevel(4, 12);
    Elevator().SetLevel(7);
    Warehouse().SetLevel(9);
    EXPECT_EQ(engine::Prefs::Get().GetInt("store_open_0_1_2_4"), 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("store_level_0_1_2_4"), 12);
    EXPECT_EQ(engine::Prefs::Get().GetInt("elevator_level_0_1_2"), 7);
    EXPECT_EQ(engine::Prefs::Get().GetInt("Warehouse_level_0_1_2"), 9);
    // A prestige starts the mall afresh.
    data.SetBuidingPrestige(0, 1, 3);
    // Count 3 selects keys that were never written, so the getters fall back to closed, level 0
    // and not started.
    EXPECT_FALSE(Store().IsStoreOpen(4));
    EXPECT_EQ(Store().GetStoreLevel(4), 0);
    EXPECT_EQ(Elevator().GetLevel(), 0);
    EXPECT_FALSE(Warehouse().IsPorterFirstStartWork());
}

TEST_F(StationDataTest, LevelsOutsideTheTablesAreHeldAtTheTop) {
    // Written past the setters, as a damaged save might be. The getters must cut the values to 799
    // and 2399, since they are used as rows of the tables.
    engine::Prefs::Get().SetInt("store_level_0_0_0_0", 5000);
    engine::Prefs::Get().SetInt("elevator_level_0_0_0", 9999);
    EXPECT_EQ(Store().GetStoreLevel(0), 799);
    EXPECT_EQ(Elevator().GetLevel(), 2399);
    Warehouse().SetLevel(2405);
    EXPECT_EQ(Warehouse().GetLevel(), 2399);
}

// --- figures ---------------------------------------------------------------------------------

TEST_F(StationDataTest, StoreOutputFollowsItsFiguresAndThePrestigeMultiplier) {
    const StoreLevelData d = Store().GetLevelData(0, 0);
    // One round takes the time to handle a full load plus the time to walk a distance of 4. With a
    // capacity of 100, a working speed of 50, a walking speed of 2 and 3 clerks, that is 100 / (2
    // + 2) * 3 = 75.
    const BigNum expected = d.clerkCapacity / (d.clerkCapacity / d.workingSpeed + BigNum(4.0f) / d.walkingSpeed) * d.clerkCount;
    EXPECT_EQ(Text(d.totalExtraction), Text(expected));
    DataManager::Instance().SetCurrentBuilding(3);  // multiplier 10
    // Takes over the multiplier of the mall just entered. Without it the figures would still be
    // scaled for the previous one.
    DataMangagerStore::Init();
    const StoreLevelData scaled = Store().GetLevelData(0, 0);
    // Capacity and working speed both grow tenfold, so the time for a load stays the same and each
    // round simply carries ten times as much. Walking speed is left alone.
    EXPECT_EQ(Text(scaled.clerkCapacity), Text(d.clerkCapacity * 10.0f));
    EXPECT_EQ(Text(scaled.workingSpeed), Text(d.workingSpeed * 10.0f));
    EXPECT_EQ(Text(scaled.walkingSpeed), Text(d.walkingSpeed));
    // The multiplier is a static field that outlives this test, so it is put back to 1 for the
    // tests that follow.
    DataMangagerStore::prestigeTime = 1;
}

TEST_F(StationDataTest, StationThroughputsFollowTheirTrips) {
    const ElevatorLevelData e = Elevator().GetLevelData(0);
    // The elevator loads once and then moves a distance of 8. A load of 100 at loading speed 50
    // and movement speed 4 gives 100 / (2 + 2) = 25.
    EXPECT_EQ(Text(e.totalExtraction), Text(e.load / (e.load / e.loadingSpeed + BigNum(8.0f) / e.movementSpeed)));
    const WarehouseLevelData w = Warehouse().GetLevelData(0);
    // A transporter spends the loading time twice in a trip and walks a distance of 20. A load of
    // 100 at loading speed 50 and walking speed 5 takes 2 * 2 + 4 = 8, so two transporters move
    // 100 / 8 * 2 = 25.
    const BigNum trip = (w.loadPerTansporter / w.loadingSpeed) * 2.0f + BigNum(20.0f) / w.walkingSpeed;
    EXPECT_EQ(Text(w.totalExtraction), Text(w.loadPerTansporter / trip * w.transporters));
}

} // namespace
