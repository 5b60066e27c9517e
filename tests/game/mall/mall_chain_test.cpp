/*
 * Runs a whole mall from its fresh state to check that buying floors opens the rest of the chain
 * and brings in cash. BuildMall has to come first in each test, since the floors, elevator and
 * warehouse are scene objects. After a purchase, simulated time does the work.
 */
#include <gtest/gtest.h>

#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/MallFixture.h"

namespace {

class MallChainTest : public qvtest::MallFixture {};

TEST_F(MallChainTest, AFreshMallShowsOnlyTheFirstFloorForSale) {
    BuildMall();
    EXPECT_EQ(FloorStoreOpenMananger::openLayerCount, 0);
    EXPECT_TRUE(FloorAt(0).buttonByCash->gameObject()->activeSelf());
    EXPECT_FALSE(FloorAt(1).buttonByCash->gameObject()->activeSelf());
    EXPECT_FALSE(ElevatorRoom::Instance()->gameObject()->activeSelf());
    EXPECT_FALSE(WarehouseController::Instance()->body->activeSelf());
}

TEST_F(MallChainTest, BuyingTheFirstFloorRunsTheChainIntoTheWallet) {
    BuildMall();
    FloorAt(0).OnButtonOpenByCashTaped();
    EXPECT_EQ(FloorStoreOpenMananger::openLayerCount, 1);
    EXPECT_TRUE(DataMangagerStore::Instance().IsStoreOpen(0));
    // The first floor takes the whole starting balance, so cash seen after the wait must have come
    // through the chain.
    EXPECT_EQ(Data().GetCurrentCash().GetString(), "0");
    RunFor(60);
    EXPECT_TRUE(ElevatorRoom::IsRoomOpen());
    EXPECT_TRUE(WarehouseController::IsWarehouseOpen());
    EXPECT_TRUE(WarehouseDataManager::Instance().IsPorterFirstStartWork());
    EXPECT_GT(Data().GetCurrentCash(), BigNum(0.0f)) << Data().GetCurrentCash().GetString();
}

TEST_F(MallChainTest, AFloorOpensOnlyOnceAndOnlyAsTheNextFloor) {
    BuildMall();
    // The extra cash leaves money after the first purchase, so a second charge for floor 0 would
    // show in the balance.
    GiveCash("10K");
    FloorAt(1).OnButtonOpenByCashTaped();
    EXPECT_FALSE(DataMangagerStore::Instance().IsStoreOpen(1));
    FloorAt(0).OnButtonOpenByCashTaped();
    const BigNum after = Data().GetCurrentCash();
    FloorAt(0).OnButtonOpenByCashTaped();
    EXPECT_EQ(Data().GetCurrentCash().GetString(), after.GetString());
}

} // namespace
