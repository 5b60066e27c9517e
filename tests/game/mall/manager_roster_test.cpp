/*
 * Tests the manager rosters below any user interface: hiring, assigning, selling, boosting and the
 * files that keep them. Each roster has an in-use and an unused list, saved in separate files per
 * mall, plus a hire counter in the preferences that provides the next id. Changes act on memory
 * and write the lists they touch, while RefreshList rebuilds memory from the files of the current
 * mall. It therefore has to follow each SetCurrentBuilding before the roster is used, and
 * reloading serves here to show what was really saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"
#include "support/GameFixture.h"

namespace {

using Manager = ManagerRoster::Manager;

// Each test runs in a mall nobody has entered yet: the first run's managers stay in the first.
class ManagerRosterTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance().SetCurrentBuilding(2);
        // The roster is a singleton that does not follow a change of mall by itself, so it is
        // reloaded for mall 2.
        store().RefreshList();
    }
    static StoreManagerModel& store() { return StoreManagerModel::Instance(); }
    // The name ends in the current mall's suffix, so the result changes with SetCurrentBuilding.
    // The list names are spelled exactly as they are on disk.
    static std::string StoreFile(std::string_view list) {
        return "store_manager_list_" + std::string(list) + "_" + DataManager::Instance().GetPrefsAddString();
    }
    // Sorted, so comparisons do not depend on the order in which a list holds its managers.
    static std::vector<int> Ids(const ManagerRoster::List& list) {
        std::vector<int> ids;
        for (const Manager& m : list) ids.push_back(m->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Hires until one of the wanted type waits unassigned (floor 0 taken by the first hire).
    Manager HireUnassigned(int type) {
        if (!store().GetStoreManager(0)) store().NewStoreManager(0, "1");
        for (;;) {
            Manager m = store().NewStoreManager(0, "1");
            if (m->type == type) return m;
        }
    }
};

TEST_F(ManagerRosterTest, RankRollBoundaries) {
    struct Case { int roll, rank; };
    // The cases sit on both sides of each limit: 14 is the last roll for rank 2, 15 to 44 give
    // rank 1, and from 45 on the rank is 0.
    for (const Case c : {Case{0, 2}, Case{14, 2}, Case{15, 1}, Case{44, 1}, Case{45, 0}, Case{99, 0}}) {
        EXPECT_EQ(ManagerRoster::RankOfRoll(c.roll), c.rank) << "roll " << c.roll;
    }
}

TEST_F(ManagerRosterTest, HireAssignsToAFreeStationAndOtherwiseWaitsWritingOnlyThatList) {
    const Manager first = store().NewStoreManager(3, "1.50K");
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(first->assignedPos, 3);
    EXPECT_EQ(store().GetStoreManager(3), first);
    EXPECT_TRUE(engine::Files::Exists(StoreFile("inuse")));
    EXPECT_FALSE(engine::Files::Exists(StoreFile("unsued")));

    // With the file deleted, its absence after the next hire proves that a manager who only waits
    // does not rewrite the in-use list.
    engine::Files::Delete(StoreFile("inuse"));
    const Manager second = store().NewStoreManager(3, "2K");
    EXPECT_EQ(second->id, 1);
    // Floor 3 is taken, so the second manager waits, and -1 is the position of one who has no
    // post.
    EXPECT_EQ(second->assignedPos, -1);
    EXPECT_EQ(store().GetUnuseStoreManagerCount(), 1);
    EXPECT_EQ(store().TypeView(second->type).front(), second);
    EXPECT_TRUE(engine::Files::Exists(StoreFile("unsued")));
    EXPECT_FALSE(engine::Files::Exists(StoreFile("inuse")));
    // The counter is the id the next hire will get, here 2 after ids 0 and 1.
    EXPECT_EQ(store().GetCurrentStoreManagerIndex(), 2);
}

TEST_F(ManagerRosterTest, FirstHireTypeIsFixedOnlyForElevatorAndWarehouse) {
    std::vector<int> storeFirstTypes;
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        // Each seed needs rosters without earlier hires, as only the first hire of a roster can
        // have a fixed type.
        FreshProcess();
        engine::Random::Seed(seed);
        DataManager::Instance().SetCurrentBuilding(3);
        ElevatorManagerModel::Instance().RefreshList();
        WarehouseManagerModel::Instance().RefreshList();
        store().RefreshList();
        EXPECT_EQ(ElevatorManagerModel::Instance().NewManager(0, "1")->type, 0);
        EXPECT_EQ(WarehouseManagerModel::Instance().NewManager(0, "1")->type, 1);
        storeFirstTypes.push_back(store().NewStoreManager(0, "1")->type);
    }
    std::sort(storeFirstTypes.begin(), storeFirstTypes.end());
    // std::unique drops only neighbouring duplicates, hence the sort. More than one distinct type
    // over the 12 seeds shows that the store's first hire is drawn.
    EXPECT_GT(std::unique(storeFirstTypes.begin(), storeFirstTypes.end()) - storeFirstTypes.begin(), 1);
    // Later elevator hires are drawn.
    std::vector<int> later;
    // The roster still holds the first hire of the last seed, so these 20 are all later ones. If
    // the fixed type applied to them as well, all of them would be 0.
    for (int i = 0; i < 20; ++i) later.push_back(ElevatorManagerModel::Instance().NewManager(0, "1")->type);
    EXPECT_NE(std::count(later.begin(), later.end(), 0), 20);
}

TEST_F(ManagerRosterTest, AssigningToAnOccupiedFloorSendsThePreviousManagerBackWithItsTimers) {
    const Manager present = store().NewStoreManager(5, "1");
    // An odd value set by hand, so it can be recognised after the swap and again after the reload.
    present->leftBoostTime = 12.5f;
    const Manager waiting = store().NewStoreManager(5, "1");

    EXPECT_TRUE(store().StoreMangagerAssign(*waiting, 5));
    EXPECT_EQ(store().GetStoreManager(5)->id, waiting->id);
    ASSERT_EQ(store().GetUnuseStoreManagerCount(), 1);
    const Manager back = store().GetUnuseStoreManager(0);
    EXPECT_EQ(back->id, present->id);
    EXPECT_EQ(back->assignedPos, -1);
    EXPECT_FLOAT_EQ(back->leftBoostTime, 12.5f);

    // The files hold the same roster.
    store().RefreshList();
    EXPECT_EQ(Ids(store().InUse()), std::vector<int>{waiting->id});
    EXPECT_EQ(Ids(store().Unused()), std::vector<int>{present->id});
    EXPECT_FLOAT_EQ(store().GetUnuseStoreManager(0)->leftBoostTime, 12.5f);
}

TEST_F(ManagerRosterTest, CallsOnAManagerNotWhereExpectedChangeNothing) {
    const Manager assigned = store().NewStoreManager(0, "1");
    const Manager waiting = store().NewStoreManager(0, "1");
    int raised = 0;
    auto sub = store().acionChanged.Subscribe([&raised] { ++raised; });

    EXPECT_FALSE(store().StoreMangagerAssign(*assigned, 4));  // already assigned
    EXPECT_FALSE(store().StoreMangagerAssign(*waiting, 30));  // no such floor
    EXPECT_FALSE(store().StoreMangagerUnassign(*waiting));    // not assigned
    EXPECT_FALSE(store().StoreMannagerSell(*assigned));       // not for sale while assigned
    EXPECT_EQ(Ids(store().InUse()), std::vector<int>{assigned->id});
    EXPECT_EQ(Ids(store().Unused()), std::vector<int>{waiting->id});
    EXPECT_EQ(store().GetStoreManager(0), assigned);
    // The three refused assign and unassign calls stay silent; only the refused sale raises the
    // event. The successful sale and unassignment below bring the total to 3.
    EXPECT_EQ(raised, 1);  // the refused sale still announces its rewrite

    EXPECT_TRUE(store().StoreMannagerSell(*waiting));
    EXPECT_EQ(store().GetUnuseStoreManagerCount(), 0);
    // Ids come from this counter, so lowering it after a sale could give a new manager an id that
    // is still in use.
    EXPECT_EQ(store().GetCurrentStoreManagerIndex(), 2);  // sales never lower the counter
    EXPECT_TRUE(store().StoreMangagerUnassign(*assigned));
    EXPECT_EQ(store().GetStoreManager(0), nullptr);
    EXPECT_EQ(raised, 3);
}

// A kill between the two writes of a change leaves the first file new and the second old.
TEST_F(ManagerRosterTest, AKillBetweenTheTwoWritesLosesOrDoublesNoManager) {
    struct Case {
        const char* name;
        bool assign;
    };
    for (const Case c : {Case{"assign", true}, Case{"unassign", false}}) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        DataManager::Instance().SetCurrentBuilding(2);
        store().RefreshList();
        const Manager present = store().NewStoreManager(1, "1");
        const Manager waiting = store().NewStoreManager(1, "1");
        // Saved after both hires, with manager 0 on the floor and manager 1 waiting; this is the
        // state the reload must return to.
        const auto oldInUse = engine::Files::ReadAll(StoreFile("inuse"));
        ASSERT_TRUE(oldInUse);

        if (c.assign) {
            store().StoreMangagerAssign(*waiting, 1);
        } else {
            store().StoreMangagerUnassign(*present);
        }
        // Restoring the old in-use file after a complete change imitates a stop before that file
        // was written. After an unassignment, manager 0 is then in both files and must be kept
        // only on its floor. After an assignment, manager 1 is not in the restored file and has to
        // come back from the unused one.
        engine::Files::WriteAtomic(StoreFile("inuse"), *oldInUse);
        store().RefreshList();

        // Read back as before the change: each manager once, in the list it was in.
        EXPECT_EQ(Ids(store().InUse()), std::vector<int>{present->id});
        EXPECT_EQ(Ids(store().Unused()), std::vector<int>{waiting->id});
        EXPECT_EQ(store().TypeView(waiting->type).size(), 1u);
        EXPECT_EQ(store().GetUnuseStoreManager(0)->assignedPos, -1) << "one manager on the floor";
    }
}

TEST_F(ManagerRosterTest, HireCounterIsBroughtAboveEveryIdReadBack) {
    store().NewStoreManager(0, "1");
    store().NewStoreManager(0, "1");
    // A run killed before its preferences were committed kept the files but not the count.
    engine::Prefs::Get().SetInt("manager_index" + DataManager::Instance().GetPrefsAddString(), 0);
    // Ids 0 and 1 are read back, so the counter is lifted from 0 to 2. Left at 0, the next hire
    // would repeat an id that is already taken.
    store().RefreshList();
    EXPECT_EQ(store().GetCurrentStoreManagerIndex(), 2);
    EXPECT_EQ(store().NewStoreManager(0, "1")->id, 2);
}

TEST_F(ManagerRosterTest, AnUnreadableFileIsKeptAsideAndReadsEmpty) {
    const Manager m = store().NewStoreManager(0, "1");
    // Both a file with foreign content and one of zero length count as unreadable, and neither may
    // stop the reload.
    for (const char* bytes : {"not a roster", ""}) {
        engine::Files::WriteAtomic(StoreFile("inuse"), bytes);
        // Cleared in each round, so the message found below belongs to this file.
        log.Clear();
        store().RefreshList();
        EXPECT_TRUE(store().InUse().empty());
        EXPECT_FALSE(engine::Files::Exists(StoreFile("inuse"))) << "overwritable under its own name";
        EXPECT_FALSE(log.All().empty());
    }
    // The list came back empty, yet the counter stays above the lost manager's id, so that id is
    // not given out again.
    EXPECT_GT(store().GetCurrentStoreManagerIndex(), m->id);
}

TEST_F(ManagerRosterTest, AMallEnteredForTheFirstTimeHasEmptyRostersAndStartsAtZero) {
    store().NewStoreManager(0, "1");
    store().NewStoreManager(0, "1");
    // The counter belongs to the mall as the files do: two hires in mall 2 leave mall 4 starting
    // at id 0 with its floor 0 free.
    DataManager::Instance().SetCurrentBuilding(4);
    store().RefreshList();
    EXPECT_TRUE(store().InUse().empty());
    EXPECT_TRUE(store().Unused().empty());
    const Manager m = store().NewStoreManager(0, "1");
    EXPECT_EQ(m->id, 0);
    EXPECT_EQ(m->assignedPos, 0);
}

TEST_F(ManagerRosterTest, CostFactorAppliesOnlyWhileTheAssignedManagerBoosts) {
    const Manager cost = HireUnassigned(StoreManagerModel::kUpgradeCost);
    ASSERT_TRUE(store().StoreMangagerAssign(*cost, 7));
    // The effect is stored as a percentage and used as a factor on the price, so 20 becomes 0.2.
    const float expected = static_cast<float>(cost->boostEffect) / 100.0f;
    EXPECT_TRUE(expected == 0.2f || expected == 0.3f || expected == 0.6f);

    // A factor of 1 changes nothing. It is the answer while the assigned manager is idle, for
    // effects of another type, and for a floor without a manager, such as 8.
    EXPECT_FLOAT_EQ(store().GetCostBoostEffect(7), 1.0f);
    ASSERT_TRUE(store().StartBoost(*cost));
    EXPECT_FLOAT_EQ(cost->leftBoostTime, static_cast<float>(cost->boostTime));
    EXPECT_FALSE(store().StartBoost(*cost));  // once at a time
    EXPECT_FLOAT_EQ(store().GetCostBoostEffect(7), expected);
    EXPECT_FLOAT_EQ(store().GetWalkingBoostEffect(7), 1.0f);
    EXPECT_FLOAT_EQ(store().GetWorkingBoostEffect(7), 1.0f);
    EXPECT_FLOAT_EQ(store().GetCostBoostEffect(8), 1.0f);

    // Taken off the floor, it affects nothing even while boosting.
    store().StoreMangagerUnassign(*cost);
    EXPECT_FLOAT_EQ(store().GetCostBoostEffect(7), 1.0f);
}

TEST_F(ManagerRosterTest, BoostCycleRunsBoostingCoolingReady) {
    // A manager on its own, outside any roster: the cycle needs only its timers.
    BoostManager m;
    m.boostTime = 60;
    m.freezTime = 300;
    ASSERT_TRUE(store().StartBoost(m));
    m.CountDown(59.5f);
    EXPECT_FLOAT_EQ(m.leftBoostTime, 0.5f);
    // Half a second of boost is left, so this step runs past the end. The cool-down still starts
    // at its full 300; the extra half second is not taken off it.
    m.CountDown(1.0f);
    EXPECT_FLOAT_EQ(m.leftBoostTime, 0);
    EXPECT_FLOAT_EQ(m.leftFreezTime, 300);
    EXPECT_FALSE(store().StartBoost(m));
    // One second more than the cool-down needs; the timer stops at 0 instead of going negative,
    // and the next boost may start.
    m.CountDown(301);
    EXPECT_FLOAT_EQ(m.leftFreezTime, 0);
    EXPECT_TRUE(store().StartBoost(m));
}

TEST_F(ManagerRosterTest, AfterAReloadTimersAreThoseOfTheListsLastWrite) {
    const Manager a = store().NewStoreManager(2, "1");
    const Manager b = store().NewStoreManager(2, "1");
    a->leftBoostTime = 40;                       // running when the roster is next written
    // Sends a to the unused list and puts b on floor 2, so a is saved with its 40 seconds and b
    // with none.
    store().StoreMangagerAssign(*b, 2);          // writes both lists
    b->leftBoostTime = 99;                       // started after the last write
    store().RefreshList();
    // The 99 set after that write existed only in memory and is gone. A boost started through
    // StartBoost alone is subject to the same rule: timers last as far as the latest write.
    EXPECT_FLOAT_EQ(store().GetStoreManager(2)->leftBoostTime, 0);
    EXPECT_FLOAT_EQ(store().GetUnuseStoreManager(0)->leftBoostTime, 40);
}

TEST_F(ManagerRosterTest, ClearDataDeletesOnlyTheCurrentMallsFiles) {
    store().NewStoreManager(0, "1");
    store().NewStoreManager(0, "1");
    // Removes the files but not the loaded roster, which still has its manager in use until the
    // next reload.
    StoreManagerModel::ClearData();
    EXPECT_FALSE(StoreManagerModel::StoreManagerReserialize("inuse"));
    EXPECT_FALSE(StoreManagerModel::StoreManagerReserialize("unsued"));
    EXPECT_EQ(store().InUse().size(), 1u);
    // The file lookup uses the current mall's suffix, so switching is enough here and no reload is
    // needed to see that the other mall kept its file.
    DataManager::Instance().SetCurrentBuilding(0);  // the first run's mall
    EXPECT_TRUE(StoreManagerModel::StoreManagerReserialize("inuse"));
}

} // namespace
