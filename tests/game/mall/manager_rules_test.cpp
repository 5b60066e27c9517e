/*
 * Checks what managers cost, what they sell for, and what their cards say. The price and sale
 * tests run on a fixture that switches to another mall and reloads the store roster, then act
 * through the shared models and compare the wallet before and after. A sale depends on the record
 * the caller holds: it must still be the one waiting on the named roster. The status and effect
 * tests fill a BoostManager by hand and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/DataManager.h"
#include "game/app/DataUtil.h"
#include "game/mall/management/DepartmentRoster.h"
#include "game/mall/management/ManagerBoostStatus.h"
#include "game/mall/management/ManagerEffect.h"
#include "game/mall/management/ManagerHirePrice.h"
#include "game/mall/management/ManagerSale.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "support/GameFixture.h"

namespace {

using Manager = ManagerRoster::Manager;

// Loads the table before reading it, then takes the price from column 0 of the row.
BigNum Row(int r) {
    DataUtil::GetLayerData();
    return BigNum(DataUtil::managerData.Get(r, 0));
}

class ManagerRulesTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The switch has to come before RefreshList, or the roster would be read for the mall that
        // was current before.
        DataManager::Instance().SetCurrentBuilding(2);  // a mall without the first run's managers
        StoreManagerModel::Instance().RefreshList();
    }
    static DataManager& Data() { return DataManager::Instance(); }
    static std::string Cash() { return Data().GetCurrentCash().GetString(); }
    // A manager waiting unassigned: floor 0 is taken first.
    static Manager Waiting(const char* hiredCash) {
        StoreManagerModel& store = StoreManagerModel::Instance();
        // Fills the post on floor 0 when it is empty, so that the hire on the next line finds it
        // taken and stays unassigned.
        if (!store.GetStoreManager(0)) store.NewStoreManager(0, "1");
        return store.NewStoreManager(0, hiredCash);
    }
};

TEST_F(ManagerRulesTest, HirePricesFollowTheTableThenKeepRisingByItsLastRatio) {
    for (const int row : {0, 1, 100, 268})
        EXPECT_EQ(ManagerHirePrice::TableCash(row).GetString(), Row(row).GetString()) << "row " << row;
    // Past row 268 the price grows by the ratio of the last two rows. It must be above 1,
    // otherwise later hires would not get dearer.
    const float ratio = (Row(268) / Row(267)).GetNum();
    ASSERT_GT(ratio, 1.0f);
    const BigNum next = ManagerHirePrice::TableCash(269);
    EXPECT_EQ(next.GetString(), (Row(268) * ratio).GetString());
    // Row 271 lies three steps past the last row, so the ratio is applied three times.
    EXPECT_EQ(ManagerHirePrice::TableCash(271).GetString(), (Row(268) * ratio * ratio * ratio).GetString());
    EXPECT_GT(ManagerHirePrice::TableCash(270), ManagerHirePrice::TableCash(269));
    EXPECT_GT(ManagerHirePrice::TableCash(2'000'000'000), Row(268)) << "held at the highest amount, never 0";
    EXPECT_EQ(ManagerHirePrice::Price(0), Row(0).GetStringForShow());
}

TEST_F(ManagerRulesTest, ASalePaysOnlyForTheManagerItRemovesAndOnlyOnce) {
    // The sale is reckoned from the hire amount: half of 1.5K is 750, which is both the returned
    // value and the gain of the wallet.
    const Manager m = Waiting("1.5K");
    const std::string before = Cash();
    const auto half = ManagerSale::Sell(ManagerDepartment::floor, m, ManagerSale::kHalf);
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->GetStringForShow(), "750");
    EXPECT_EQ(Cash(), (BigNum(before) + BigNum(750.0f)).GetString());
    EXPECT_FALSE(DepartmentRoster(ManagerDepartment::floor).HoldsUnassigned(m));

    const std::string afterSale = Cash();
    // The first sale took the manager off the roster, so the same handle no longer matches
    // anything and neither share is paid.
    EXPECT_FALSE(ManagerSale::Sell(ManagerDepartment::floor, m, ManagerSale::kHalf)) << "a second tap";
    EXPECT_FALSE(ManagerSale::Sell(ManagerDepartment::floor, m, ManagerSale::kWhole)) << "the video after the half sale";
    EXPECT_EQ(Cash(), afterSale);
}

// A sale needs three things at once: the manager is unassigned, the department is the one whose
// roster holds it, and the handle is the roster's current record. Breaking one at a time must
// leave the wallet untouched.
TEST_F(ManagerRulesTest, ASaleOfAnAssignedOrReloadedOrOtherRostersManagerPaysNothing) {
    const Manager waiting = Waiting("2K");
    const Manager assigned = StoreManagerModel::Instance().GetStoreManager(0);
    ASSERT_TRUE(assigned);
    const std::string before = Cash();
    EXPECT_FALSE(ManagerSale::Sell(ManagerDepartment::floor, assigned, ManagerSale::kWhole));
    EXPECT_FALSE(ManagerSale::Sell(ManagerDepartment::elevator, waiting, ManagerSale::kWhole)) << "another roster";
    // Reloading builds new records, so the old handle is refused although the same manager still
    // waits in the list.
    StoreManagerModel::Instance().RefreshList();  // the mall loaded again: the dialog's record is stale
    EXPECT_FALSE(ManagerSale::Sell(ManagerDepartment::floor, waiting, ManagerSale::kWhole));
    EXPECT_EQ(Cash(), before);
    EXPECT_EQ(StoreManagerModel::Instance().GetUnuseStoreManagerCount(), 1) << "the manager stays";
}

TEST(ManagerBoostStatusTest, StatesOfTheCard) {
    BoostManager m;
    m.boostTime = 60;
    m.freezTime = 300;
    // The length shown comes from the second argument and not from boostTime: 72 seconds / 60 =
    // 1.2m.
    const ManagerBoostStatus ready = ManagerBoostStatus::Of(m, 72, true);
    EXPECT_EQ(ready.state, ManagerBoostStatus::State::Ready);
    EXPECT_EQ(ready.timeText, "Effect: 1.2m");
    EXPECT_TRUE(ready.boostEnabled);
    EXPECT_FALSE(ManagerBoostStatus::Of(m, 60, false).boostEnabled) << "an unassigned manager cannot boost";
    EXPECT_EQ(ManagerBoostStatus::Of(m, 60, true).timeText, "Effect: 1m");

    m.leftBoostTime = 36;
    // The slider is the share of the boost still left, measured against the length passed in: 36 /
    // 72 = 0.5. Against boostTime it would be 0.6.
    const ManagerBoostStatus boosting = ManagerBoostStatus::Of(m, 72, true);
    EXPECT_EQ(boosting.state, ManagerBoostStatus::State::Boosting);
    EXPECT_FLOAT_EQ(boosting.slider, 0.5f);
    EXPECT_FALSE(boosting.boostEnabled);

    m.leftBoostTime = 0;
    // The cool-down is measured against freezTime: 75 / 300 = 0.25, and 75 seconds read as 01m
    // 15s.
    m.leftFreezTime = 75;
    const ManagerBoostStatus cooling = ManagerBoostStatus::Of(m, 72, true);
    EXPECT_EQ(cooling.state, ManagerBoostStatus::State::CoolingDown);
    EXPECT_FLOAT_EQ(cooling.slider, 0.25f);
    EXPECT_EQ(cooling.timeText, "Ready in 01m 15s");
}

TEST(ManagerBoostStatusTest, AnUnassignedManagersCoolDownRunsOnElapsedTime) {
    BoostManager m;
    m.freezTime = 300;
    m.leftFreezTime = 100;
    // 100 frames of 0.1 seconds take 10 seconds off, 100 down to 90. The tolerance allows for the
    // rounding of repeated float subtraction.
    for (int frame = 0; frame < 100; ++frame) ManagerBoostStatus::RunUnassigned(m, 0.1f);
    EXPECT_NEAR(m.leftFreezTime, 90, 0.01);
    // A step longer than the time left stops at exactly 0 and does not go negative.
    ManagerBoostStatus::RunUnassigned(m, 200);
    EXPECT_EQ(m.leftFreezTime, 0);

    // One step drops the whole 30 seconds of boost and sets the cool-down to freezTime. The 0.1
    // seconds of that step are not taken from the new 300.
    m.leftBoostTime = 30;
    ManagerBoostStatus::RunUnassigned(m, 0.1f);
    EXPECT_EQ(m.leftBoostTime, 0) << "a boost taken off its post ends";
    EXPECT_EQ(m.leftFreezTime, 300) << "and the full cool-down starts";
}

TEST(ManagerEffectTest, TextsByDepartmentAndType) {
    struct Case {
        ManagerDepartment d;
        int type, effect;
        const char* text;
    };
    // The same type number means different things by department: type 2 is upgrade cost on a floor
    // and load in an elevator. Multipliers are whole hundreds with the rest cut off, so 750 gives
    // 7x. Cost effects are the percentage still paid, so 20 reads as 100 - 20 = 80 percent off.
    const Case cases[] = {
        {ManagerDepartment::floor, 0, 750, "7x MoveMent Speed"},
        {ManagerDepartment::floor, 1, 500, "5x Selling Speed"},
        {ManagerDepartment::floor, 2, 20, "-80% Upgrade Cost"},
        {ManagerDepartment::elevator, 2, 500, "5x Load"},
        {ManagerDepartment::elevator, 1, 400, "4x Loading Speed"},
        {ManagerDepartment::warehouse, 3, 60, "-40% Upgrade Cost"},
    };
    for (const Case& c : cases) {
        BoostManager m;
        m.type = c.type;
        m.boostEffect = c.effect;
        EXPECT_EQ(ManagerEffect::Text(c.d, m), c.text) << c.text;
    }
}

} // namespace
