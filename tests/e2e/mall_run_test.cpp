// A fresh mall run by itself: the first floor bought, the chain paying into the wallet, the
// income rate and the away stamp stored; after a restart two hours later the time away is
// kept for the idle-cash pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TickPrefs.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/mall/simulation/MallTemplates.h"
#include "MallScreenFixture.h"

using engine::GameObject;

namespace {

using MallRun = qvtest::MallScreenFixture;

TEST_F(MallRun, TheFirstFloorRunsByItselfAndTheTimeAwayIsKeptOverARestart) {
    StartAndShowTheMall();
    Floor* floor = FloorStoreOpenMananger::Instance()->GetFloor(0);
    ASSERT_NE(floor, nullptr);
    floor->OnButtonOpenByCashTaped();
    EXPECT_EQ(FloorStoreOpenMananger::openLayerCount, 1);
    RunFor(600, 0.1f);
    clock->Advance(600);  // the device lived through those ten minutes too
    EXPECT_GT(DataManager::Instance().GetCash(0), BigNum(10.0f)) << "the porters paid in";
    const BigNum rate = DataManager::Instance().GetIdleCash(0, 0);
    EXPECT_GT(rate.GetNum(), 0);
    EXPECT_GT(TickPrefs::Get("left_buiding_time_0_0"), 0);
    EXPECT_FALSE(UIIdleCash::shouldPopUp);

    Restart();
    clock->Advance(2 * 3600);
    StartAndShowTheMall();
    RunFor(3);  // the per-second stamps run on
    EXPECT_TRUE(UIIdleCash::shouldPopUp);
    EXPECT_NEAR(AwayIncome::PendingSeconds(0, 0), 7200, 30);
    EXPECT_EQ(AwayIncome::PendingRate(0, 0).GetString(), rate.GetString());
}

} // namespace
