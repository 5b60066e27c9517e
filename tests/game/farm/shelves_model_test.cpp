/*
 * Checks how the garden's progress is priced, filled, moved on and repaired. The fixture writes
 * shelf, slot, step and experience to the preference store and has Init load them, so a test can
 * begin at a chosen point. From there AddExp fills the current step and LevelUp turns a full one
 * into the next step, slot or shelf. Results are compared in the model's fields and in the stored
 * keys, while a points quest counts what the model reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Prefs.h"
#include "game/farm/ShelvesModel.h"
#include "game/liveops/QuestModel.h"
#include "support/GameFixture.h"

namespace {

using IT = ShelfItemType;

class ShelvesModelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The only quest is the points quest, so every report the garden makes shows.
        QuestModel::Instance().SetDefinitions(QuestDefinitions::Of({{0, QuestType::EarnPoints, 60, 1000, GameItem::Coins, 1}}));
    }
    static ShelvesModel& Model() { return ShelvesModel::Instance(); }
    static engine::IPrefs& Store() { return engine::Prefs::Get(); }
    // The fallback of -1 keeps a key that was not written apart from a stored zero.
    static int Stored(const char* key) { return Store().GetInt(key, -1); }
    static int Reported() { return QuestModel::Instance().CurrentProgress(); }
    // A garden whose progress stands at this shelf, slot and step.
    static ShelvesModel& At(int shelf, int slot, int level, int exp = 0) {
        // The keys must be in the store before Init reads them. The shelf total is left alone
        // here, so a test that needs a damaged one writes it before calling At.
        Store().SetInt(ShelvesModel::kCurShelfKey, shelf);
        Store().SetInt(ShelvesModel::kItemIndexKey, slot);
        Store().SetInt(ShelvesModel::kItemLevelKey, level);
        Store().SetInt(ShelvesModel::kCurExpKey, exp);
        Model().Init();
        return Model();
    }
    // Fills the current step and grows it.
    static void Grow() {
        // Asking for exactly what is left makes the step full, which LevelUp demands. A failed
        // ASSERT_TRUE leaves this helper, not the test that called it.
        Model().AddExp(Model().GetUpgradeLeftExp());
        ASSERT_TRUE(Model().LevelUp());
    }
};

TEST_F(ShelvesModelTest, AFreshGardenStartsAtTheFirstFlowerOfFiveShelves) {
    ShelvesModel& m = Model();
    m.Init();
    EXPECT_EQ(m.curShelfIndex, 0);
    EXPECT_EQ(m.shelfItemIndex, 0);
    EXPECT_EQ(m.shelfItemLevel, 0);
    EXPECT_EQ(m.totalShelfCount, 5);
    EXPECT_EQ(ShelvesModel::GetShelftItemType(0, 0), IT::Flower1);
    EXPECT_EQ(m.GetUpgradeLeftExp(), 2000);
    EXPECT_FLOAT_EQ(m.GetCurrentPer(), 0.0f);
}

// The layout and the experience tables, with the rise of every 13-shelf cycle.
TEST_F(ShelvesModelTest, StepExperienceByRowSlotAndCycle) {
    struct Case {
        int shelf, slot, level;
        IT kind;
        int exp;
    };
    // A cycle adds 20000 to a step: shelf 27 is 2 × 13 + 1, so it repeats shelf 1's Cattle1 at
    // 15000 + 2 × 20000 = 55000. Within a cycle the row matters too, as Chicken5 takes 36000 on
    // shelf 3 and 54000 on shelf 7.
    const Case cases[] = {
        {0, 0, 0, IT::Flower1, 2000},   {0, 0, 5, IT::Flower1, 5000},  {0, 4, 0, IT::Flower5, 12000},
        {0, 4, 5, IT::Flower5, 10000},  {1, 0, 0, IT::Cattle1, 15000}, {1, 3, 0, IT::Cattle4, 24000},
        {3, 4, 0, IT::Chicken5, 36000}, {4, 0, 0, IT::Flower6, 17000}, {4, 1, 0, IT::Flower7, 15000},
        {7, 1, 0, IT::Chicken5, 54000}, {10, 0, 0, IT::Sheep3, 70000}, {12, 4, 5, IT::Flower5, 21000},
        {13, 0, 0, IT::Flower1, 22000}, {27, 0, 0, IT::Cattle1, 55000}, {26, 2, 3, IT::Flower3, 49000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shelf " << c.shelf << " slot " << c.slot << " step " << c.level);
        EXPECT_EQ(ShelvesModel::GetShelftItemType(c.shelf, c.slot), c.kind);
        EXPECT_EQ(ShelvesModel::GetUpgradeExp(c.shelf, c.slot, c.level), c.exp);
    }
    // The six steps of the first flower and of a later row's first flower add up as laid out.
    int first = 0, later = 0;
    for (int level = 0; level < ShelvesModel::kFlowerSteps; ++level) {
        first += ShelvesModel::GetUpgradeExp(0, 0, level);
        later += ShelvesModel::GetUpgradeExp(11, 0, level);
    }
    // The table above pins the first and last steps, 2000 and 5000; this sum also covers the four
    // between them, 15000 together.
    EXPECT_EQ(first, 22000);
    EXPECT_EQ(later, 114000);
    EXPECT_EQ(ShelvesModel::GetShelfItemCount(2), 4);
    EXPECT_EQ(ShelvesModel::GetShelfItemCount(3), 5);
    EXPECT_EQ(ShelvesModel::GetShelfItemCount(15), 4);
}

TEST_F(ShelvesModelTest, AddExpTakesAtMostWhatTheStepStillNeeds) {
    struct Case {
        const char* name;
        int before, add;
        int taken, stored, reported;
        bool fires;
    };
    // The amount taken is the offer held between zero and what the step's 2000 still lacks: with
    // 500 in, 700 is taken whole and 1200 stored. The event depends on the step having room, not
    // on the amount, so offers of 0 and -40 still raise it.
    const Case cases[] = {
        {"more than needed fills the step", 0, 5000, 2000, 2000, 2000, true},
        {"part of the step", 500, 700, 700, 1200, 700, true},
        {"exactly what is left", 1500, 500, 500, 2000, 500, true},
        {"nothing on an open step still refreshes", 500, 0, 0, 500, 0, true},
        {"a full step takes nothing and reports nothing", 2000, 300, 0, 2000, 0, false},
        {"a negative amount takes nothing", 500, -40, 0, 500, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        // The quest is set up again after the fresh process, so its progress equals this case's
        // own report.
        QuestModel::Instance().SetDefinitions(QuestDefinitions::Of({{0, QuestType::EarnPoints, 60, 1000, GameItem::Coins, 1}}));
        ShelvesModel& m = At(0, 0, 0, c.before);
        int fired = 0;
        auto sub = m.expChangeAction.Subscribe([&] { ++fired; });
        EXPECT_EQ(m.AddExp(c.add), c.taken);
        EXPECT_EQ(Stored(ShelvesModel::kCurExpKey), c.stored);
        EXPECT_EQ(Reported(), c.reported);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
    ShelvesModel& m = At(0, 0, 0, 2000);
    EXPECT_EQ(m.GetUpgradeLeftExp(), 0);
    EXPECT_FLOAT_EQ(m.GetCurrentPer(), 1.0f);
}

TEST_F(ShelvesModelTest, LevelUpGrowsOnlyAFullStep) {
    ShelvesModel& m = At(0, 0, 0, 1999);
    EXPECT_FALSE(m.LevelUp());
    EXPECT_EQ(m.shelfItemLevel, 0);
    EXPECT_EQ(Stored(ShelvesModel::kCurExpKey), 1999);
    m.AddExp(1);
    EXPECT_TRUE(m.LevelUp());
    // A second tap on the same check finds the next step empty.
    EXPECT_FALSE(m.LevelUp());
    EXPECT_EQ(m.shelfItemLevel, 1);
    EXPECT_EQ(Stored(ShelvesModel::kItemLevelKey), 1);
    EXPECT_EQ(Stored(ShelvesModel::kCurExpKey), 0);
}

// Where the progress stands after one growth, from where it stood.
TEST_F(ShelvesModelTest, LevelUpMovesThroughStepsSlotsAndShelves) {
    struct Case {
        const char* name;
        int shelf, slot, level;
        int toShelf, toSlot, toLevel, toTotal;
    };
    // Progress carries over like digits. A flower has steps 0 to 5 and an animal just step 0;
    // passing the last one clears the step and moves the slot, and passing the last slot clears
    // that and moves the shelf.
    const Case cases[] = {
        {"flower step", 0, 2, 3, 0, 2, 4, 5},
        {"flower's last step moves to the next slot", 0, 2, 5, 0, 3, 0, 5},
        {"animal's single step moves to the next slot", 1, 0, 0, 1, 1, 0, 5},
        {"four-slot shelf ends after its fourth slot", 2, 3, 0, 3, 0, 0, 5},
        {"five-slot animal shelf ends after its fifth", 3, 4, 0, 4, 0, 0, 5},
        {"the fifth shelf's end adds a sixth", 4, 4, 5, 5, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        ShelvesModel& m = At(c.shelf, c.slot, c.level);
        Grow();
        EXPECT_EQ(m.curShelfIndex, c.toShelf);
        EXPECT_EQ(m.shelfItemIndex, c.toSlot);
        EXPECT_EQ(m.shelfItemLevel, c.toLevel);
        EXPECT_EQ(m.totalShelfCount, c.toTotal);
        EXPECT_EQ(Stored(ShelvesModel::kCurShelfKey), c.toShelf);
        EXPECT_EQ(Stored(ShelvesModel::kItemIndexKey), c.toSlot);
        EXPECT_EQ(Stored(ShelvesModel::kItemLevelKey), c.toLevel);
        // The fallback is the minimum, because the total may not have been written while it has
        // not grown.
        EXPECT_EQ(Store().GetInt(ShelvesModel::kTotalCountKey, ShelvesModel::kMinShelves), c.toTotal);
    }
}

TEST_F(ShelvesModelTest, AWholeFlowerShelfTakesThirtyGrowths) {
    ShelvesModel& m = At(0, 0, 0);
    int growths = 0;
    while (m.curShelfIndex == 0) {
        Grow();
        ++growths;
    }
    // Five flowers of six steps each make 5 × 6 = 30.
    EXPECT_EQ(growths, 30);
    EXPECT_EQ(ShelvesModel::GetShelftItemType(m.curShelfIndex, m.shelfItemIndex), IT::Cattle1);
}

TEST_F(ShelvesModelTest, InitMendsADamagedStore) {
    struct Case {
        const char* name;
        int shelf, slot, level, total;
        int toSlot, toLevel, toTotal;
    };
    // The total must be at least 5 and include the current shelf, so shelf index 9 raises it to
    // 10. A slot or step past the end sends progress back to the shelf's first slot: slot 2, step
    // 1 becomes slot 0, step 0. A negative step costs less, as slot 1 is kept.
    const Case cases[] = {
        {"total far below the current shelf", 9, 0, 0, 5, 0, 0, 10},
        {"total below five", 0, 0, 0, 2, 0, 0, 5},
        {"slot past a four-slot shelf", 1, 4, 0, 5, 0, 0, 5},
        {"step past an animal's single step", 1, 2, 1, 5, 0, 0, 5},
        {"negative step", 0, 1, -3, 5, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        Store().SetInt(ShelvesModel::kTotalCountKey, c.total);
        ShelvesModel& m = At(c.shelf, c.slot, c.level);
        EXPECT_EQ(m.shelfItemIndex, c.toSlot);
        EXPECT_EQ(m.shelfItemLevel, c.toLevel);
        EXPECT_EQ(m.totalShelfCount, c.toTotal);
        EXPECT_GT(m.GetUpgradeLeftExp(), 0);
    }
}

} // namespace
