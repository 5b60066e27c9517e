/*
 * Checks the research model: the price list for gears, the three gear counts, and the levels of
 * items in three trees. Gears are earned or spent through ChangeResearchGear, while Raise joins
 * the rules together: it checks that an item may rise, takes gears of the tree's own colour and
 * adds a level. UpgradeItemLevel adds a level without charge or opening order, and the tests use
 * it to reach a state quickly. Calls outside the valid ranges give empty, zero or refused results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "game/app/BigNum.h"
#include "game/mall/management/GearPriceList.h"
#include "game/mall/management/ResearchModel.h"
#include "support/GameFixture.h"

namespace {

using Result = ResearchModel::RaiseResult;

class ResearchModelTest : public qvtest::GameFixture {
protected:
    static ResearchModel& Model() { return ResearchModel::Instance(); }
    // Climbs one level at a time from the present level, without paying gears. It can only raise:
    // a target at or below the present level does nothing.
    static void SetLevel(int tree, int item, int level) {
        for (int l = Model().GetUpgradeItemLevel(tree, item); l < level; ++l) Model().UpgradeItemLevel(tree, item);
    }
};

// Turns a price text into a plain number so that ratios can be taken across units: 1.5 at unit
// index 2 becomes 1.5 * 1000 * 1000 = 1,500,000.
double ValueOf(const std::string& text) {
    const BigNum n(text);
    return static_cast<double>(n.bigNumValue()) * std::pow(1000.0, n.unitIndex());
}

TEST_F(ResearchModelTest, GearPricesPassTheFixedEntriesInEvenSteps) {
    const auto& prices = Model().GearPrices();
    // The size is fixed because positions are looked up by index below and in the price tests:
    // valid positions run from 0 to 672.
    ASSERT_EQ(prices.size(), 673u);
    for (const GearPriceList::Entry& e : GearPriceList::FixedEntries())
        EXPECT_EQ(prices[static_cast<size_t>(e.index)], e.text) << "position " << e.index;
    for (size_t i = 0; i < prices.size(); ++i) {
        // Every entry is a display text of three significant digits that reads back as itself.
        EXPECT_EQ(BigNum(prices[i]).GetStringForShow(), prices[i]) << i;
        // The first entry has no predecessor to compare with.
        if (i == 0) continue;
        const double ratio = ValueOf(prices[i]) / ValueOf(prices[i - 1]);
        // Steps lie around 1.7. They cannot be exactly even, because each price is rounded to
        // three digits, so a band from 1.69 to 1.71 is accepted, with a tiny margin for double
        // arithmetic.
        EXPECT_GE(ratio, 1.69 - 1e-6) << prices[i - 1] << " -> " << prices[i];
        EXPECT_LE(ratio, 1.71 + 1e-6) << prices[i - 1] << " -> " << prices[i];
    }
}

TEST_F(ResearchModelTest, PricesByPositionAndPastTheList) {
    struct Case { int index; const char* one; const char* ten; };
    // Ten gears cost far more than ten times one, since each is dearer than the last: 2.43ab is
    // about 286 times 8.51aa, close to the sum of ten prices growing by 1.7. Positions -1 and 673
    // lie outside the list and give empty texts.
    for (const Case c : {Case{0, "8.51aa", "2.43ab"}, Case{672, "618bz", ""}, Case{673, "", ""}, Case{-1, "", ""}}) {
        for (ResearchType k : {ResearchType::Green, ResearchType::Blue, ResearchType::Red}) {
            EXPECT_EQ(Model().Get1GearPrice(k, c.index), c.one) << c.index;
            // An empty ten price is compared only if the single price is empty too. For position
            // 672 it merely means that the amount is not checked here; the line after the loops
            // checks that there is one.
            if (*c.ten || !*c.one) EXPECT_EQ(Model().Get10GearPrice(k, c.index), c.ten) << c.index;
        }
    }
    EXPECT_FALSE(Model().Get10GearPrice(ResearchType::Red, 672).empty());
}

TEST_F(ResearchModelTest, NewPlayerStartsLockedWithNothing) {
    EXPECT_FALSE(Model().IsResearchUnlocked());
    for (ResearchType k : {ResearchType::Green, ResearchType::Blue, ResearchType::Red}) {
        EXPECT_EQ(Model().GetResearchGearCount(k), 0);
        EXPECT_EQ(Model().GetCurrentGearIndex(k), 0);
    }
    Model().SetResearchUnlocked();
    EXPECT_TRUE(Model().IsResearchUnlocked());
}

TEST_F(ResearchModelTest, GearChangesRefuseNegativeAndOverflowingResults) {
    ASSERT_TRUE(Model().ChangeResearchGear(ResearchType::Blue, 10));
    // 10 - 11 would be negative, so the change is refused as a whole and the 10 stay. Going down
    // to exactly 0 is allowed.
    EXPECT_FALSE(Model().ChangeResearchGear(ResearchType::Blue, -11));
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 10);
    EXPECT_TRUE(Model().ChangeResearchGear(ResearchType::Blue, -10));
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 0);

    ASSERT_TRUE(Model().ChangeResearchGear(ResearchType::Red, INT_MAX));
    // One more than INT_MAX would overflow, so the count must be tested before the addition is
    // made.
    EXPECT_FALSE(Model().ChangeResearchGear(ResearchType::Red, 1));
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Red), INT_MAX);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Green), 0) << "kinds are kept apart";
}

TEST_F(ResearchModelTest, GearCostsAndPercentagesByTreeItemAndLevel) {
    struct Case { int tree, item, level, gears; float percent; };
    // The gears are the cost of rising from the given level, and the percentage is the effect at
    // that level, so level 0 costs 10 and gives 0. Trees -1 and 3, item 12 of tree 1 and level 11
    // do not exist and give zeros.
    for (const Case c : {Case{0, 3, 1, 1, 40}, Case{0, 5, 10, 10, 56.5f}, Case{0, 17, 2, 2, 23.5f},
                         Case{1, 10, 10, 10, 24.5f}, Case{1, 0, 3, 3, 23}, Case{1, 11, 4, 5, 53},
                         Case{1, 7, 6, 10, 27.5f}, Case{2, 5, 10, 10, 56.5f}, Case{2, 2, 5, 7, 21},
                         Case{2, 9, 0, 10, 0}, Case{3, 0, 1, 0, 0}, Case{-1, 0, 1, 0, 0}, Case{1, 12, 1, 0, 0},
                         Case{0, 0, 11, 0, 0}}) {
        EXPECT_EQ(Model().GetUpgradeGears(c.tree, c.item, c.level), c.gears) << c.tree << "/" << c.item << "@" << c.level;
        EXPECT_FLOAT_EQ(Model().GetUpgradePercentage(c.tree, c.item, c.level), c.percent)
            << c.tree << "/" << c.item << "@" << c.level;
    }
    // Adds the ten rises from level 0 to 10. Taken across items, the cases above cost 10, 1, 2, 3,
    // 5, 7 and 10 for levels 0 to 6, which is 38 and leaves 30 for the last three.
    int total = 0;
    for (int level = 0; level < ResearchModel::kMaxLevel; ++level) total += Model().GetUpgradeGears(2, 17, level);
    EXPECT_EQ(total, 68);
}

TEST_F(ResearchModelTest, LevelsStopAtTheLast) {
    SetLevel(0, 6, 10);
    EXPECT_EQ(Model().GetUpgradeItemLevel(0, 6), 10);
    EXPECT_FALSE(Model().UpgradeItemLevel(0, 6));
    EXPECT_EQ(Model().GetUpgradeItemLevel(0, 6), 10);
    EXPECT_FALSE(Model().UpgradeItemLevel(1, 12)) << "no such item";
}

TEST_F(ResearchModelTest, RaiseOpensOnlyTheTreesNextItemAndChargesItsOwnColour) {
    Model().ChangeResearchGear(ResearchType::Blue, 12);
    Model().ChangeResearchGear(ResearchType::Green, 100);
    // The 12 gears would cover the opening price of 10, so the refusal comes from the order of
    // opening and not from the cost.
    EXPECT_EQ(Model().Raise(1, 1), Result::NotOffered) << "item 0 opens first";
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 12);
    // Opening takes 10 blue gears, 12 down to 2, and leaves the green ones alone.
    EXPECT_EQ(Model().Raise(1, 0), Result::Raised);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 2);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Green), 100);
    EXPECT_EQ(Model().NextToOpen(1), 1);
    // Item 1 is now the next to open, but its price of 10 is more than the 2 left. Neither the
    // level nor the gears may change.
    EXPECT_EQ(Model().Raise(1, 1), Result::NotEnoughGears);
    EXPECT_EQ(Model().GetUpgradeItemLevel(1, 1), 0);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 2);
    // Rising from level 1 costs a single gear, so the 2 left are enough and 1 remains.
    EXPECT_EQ(Model().Raise(1, 0), Result::Raised) << "an opened item rises in any order";
    EXPECT_EQ(Model().GetUpgradeItemLevel(1, 0), 2);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 1);

    SetLevel(0, 0, 10);
    EXPECT_EQ(Model().Raise(0, 0), Result::NotOffered);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Green), 100) << "nothing paid at the last level";
    EXPECT_EQ(Model().Raise(-1, 0), Result::NotOffered);
}

} // namespace
