// The balance grids as shipped, read through the data loader, hold a playable economy.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MallEconomySim.h"
#include "game/app/BalanceFormulas.h"
#include "game/app/BalanceSheet.h"
#include "game/app/BigNum.h"
#include "game/app/DataAsset.h"
#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"
#include "support/LogCapture.h"

namespace {

constexpr int kFloors = BalanceFormulas::kFloors;
constexpr int kLevels = BalanceFormulas::kFloorLevels;
constexpr int kStationLevels = BalanceFormulas::kStationLevels;

// The grids are loaded once for the whole suite and the tests only read them, so a test that reset
// or reloaded DataUtil would disturb those after it.
class ShippedGridsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        DataUtil::Reset();
        // The capture has to be in place before the load to hear its warnings. It ends with this
        // function, so its text is copied to a static for the test that checks it.
        qvtest::LogCapture log{engine::LogLevel::Warning};
        DataUtil::GetLayerData();
        loadLog = log.All();
    }
    static void TearDownTestSuite() { DataUtil::Reset(); }

    // A text that does not parse is recorded as a failure and then counted as 0, so the calling
    // check can carry on without an empty optional.
    static BigNum Amount(std::string_view text)
    {
        std::optional<BigNum> value = BigNum::TryParse(text);
        EXPECT_TRUE(value) << '"' << text << '"';
        return value.value_or(BigNum(0.0f));
    }
    static double Value(std::string_view text) { return BalanceSheet::AmountValue(text); }

    // Every row of a column as numbers.
    static std::vector<double> Column(const std::function<std::string_view(int)>& cell, int rows)
    {
        std::vector<double> out;
        for (int r = 0; r < rows; ++r) out.push_back(Value(cell(r)));
        return out;
    }
    // Floor columns are 0 price, 1 capacity, 2 working speed, 3 walking speed and 4 a small whole
    // count.
    static std::vector<double> Floor(int floor, int column)
    {
        return Column([&](int l) { return DataUtil::levelData.Get(floor, l, column); }, kLevels);
    }
    // Elevator columns are 0 cost, 1 loading speed, 2 movement speed and 3 capacity.
    static std::vector<double> Elevator(int column)
    {
        return Column([&](int l) { return DataUtil::elevatorData.Get(l, column); }, kStationLevels);
    }
    // Warehouse columns are 0 cost, 1 porter walking speed, 2 porter loading speed, 3 capacity and
    // 4 a small whole count. The two speeds come in the opposite order to a floor's.
    static std::vector<double> Warehouse(int column)
    {
        return Column([&](int l) { return DataUtil::warehouseData.Get(l, column); }, kStationLevels);
    }

    static std::string loadLog;
};

std::string ShippedGridsTest::loadLog;

::testing::AssertionResult RisesStrictly(const std::vector<double>& v)
{
    // Written as a negated "greater than" so that a NaN fails too; a plain "less or equal" would
    // let it through. A list of no rows or one row passes.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (!(v[i] > v[i - 1])) return ::testing::AssertionFailure() << "falls or stays at row " << i;
    return ::testing::AssertionSuccess();
}

TEST_F(ShippedGridsTest, LoadWithoutMending) { EXPECT_EQ(loadLog, ""); }

TEST_F(ShippedGridsTest, RebuildingReproducesThePackagedFilesByteForByte)
{
    // The rebuilt bytes depend on the key as well as on the formulas, so the scrambler takes the
    // key that DataUtil is using now.
    Scrambler scrambler = *Scrambler::WithKey(DataUtil::ScrambleKey());
    for (const DataAsset& asset : DataAsset::All()) {
        std::optional<std::vector<std::uint8_t>> shipped = DataUtil::ReadPackagedAsset(asset.Path());
        ASSERT_TRUE(shipped) << asset.Path() << " is not packaged";
        std::string rebuilt = BalanceSheet::PackagedBytes(asset, scrambler);
        // Comparing inside ASSERT_TRUE keeps a mismatch from printing both files whole, as
        // ASSERT_EQ would.
        ASSERT_TRUE(std::string(shipped->begin(), shipped->end()) == rebuilt)
            << asset.Path() << " differs from its formulas; run the regen-grids target and commit the result";
    }
}

// Within a floor each level is compared with the one before. Between floors only every 57th level
// is sampled, from 0 to 798, which makes 15 comparisons for each pair of neighbouring floors.
TEST_F(ShippedGridsTest, PricesRiseStrictlyWithLevel)
{
    for (int f = 0; f < kFloors; ++f) EXPECT_TRUE(RisesStrictly(Floor(f, 0))) << "floor " << f;
    EXPECT_TRUE(RisesStrictly(Elevator(0))) << "elevator";
    EXPECT_TRUE(RisesStrictly(Warehouse(0))) << "warehouse";
    EXPECT_TRUE(RisesStrictly(Column([](int r) { return DataUtil::managerData.Get(r, 0); }, 269))) << "managers";
    // Later floors cost more at every level.
    for (int f = 1; f < kFloors; ++f)
        for (int l = 0; l < kLevels; l += 57)
            ASSERT_GT(Value(DataUtil::levelData.Get(f, l, 0)), Value(DataUtil::levelData.Get(f - 1, l, 0)))
                << "floor " << f << " level " << l;
}

// The cells are compared as text and not as values, so two spellings of the same amount would
// count as different.
TEST_F(ShippedGridsTest, WarehouseCostsAreTheElevatorCosts)
{
    // The warehouse's bulk search prices its blocks from the elevator's summed costs.
    for (int l = 0; l < kStationLevels; ++l)
        ASSERT_EQ(DataUtil::warehouseData.Get(l, 0), DataUtil::elevatorData.Get(l, 0)) << "level " << l;
}

// Row l of an open grid covers level l itself and those after it: 10 levels in column 0 and 100 in
// column 1. Near the top the span is cut off at the last level, so column 0 at level 795 sums only
// the five prices of 795 to 799.
TEST_F(ShippedGridsTest, OpenGridsHoldTheTrueSumsOfTheNextLevels)
{
    for (int f = 0; f < kFloors; ++f) {
        std::vector<double> price = Floor(f, 0);
        for (int l = 0; l < kLevels; ++l) {
            for (int c = 0; c < 2; ++c) {
                int span = c == 0 ? 10 : 100;
                double sum = 0;
                for (int j = l; j < std::min(l + span, kLevels); ++j) sum += price[j];
                double stored = Value(DataUtil::levelOpenData.Get(f, l, c));
                // Dividing makes the tolerance relative, one part in 100,000 of the sum. A fixed
                // difference could not suit both the first levels and the last, whose prices are
                // far larger.
                ASSERT_NEAR(stored / sum, 1.0, 1e-5) << "floor " << f << " level " << l << " column " << c;
            }
        }
    }
}

TEST_F(ShippedGridsTest, SpeedsAreAboveZeroAndCountsWhole)
{
    // The digit check comes before std::stoi, which would throw on text without a number and would
    // quietly read "1.5" as 1. Empty text needs its own test, because find_first_not_of finds
    // nothing wrong in it.
    auto countsIn = [](const std::function<std::string_view(int)>& cell, int rows, int lo, int hi) {
        for (int r = 0; r < rows; ++r) {
            std::string_view t = cell(r);
            if (t.find_first_not_of("0123456789") != std::string_view::npos || t.empty())
                return ::testing::AssertionFailure() << "\"" << t << "\" at row " << r << " is no whole count";
            int n = std::stoi(std::string(t));
            if (n < lo || n > hi) return ::testing::AssertionFailure() << n << " at row " << r;
        }
        return ::testing::AssertionSuccess();
    };
    // The negated form makes a NaN fail as well.
    auto positive = [](const std::vector<double>& v) {
        for (std::size_t r = 0; r < v.size(); ++r)
            if (!(v[r] > 0)) return ::testing::AssertionFailure() << "row " << r;
        return ::testing::AssertionSuccess();
    };
    for (int f = 0; f < kFloors; ++f) {
        EXPECT_TRUE(positive(Floor(f, 2))) << "working speed, floor " << f;
        EXPECT_TRUE(positive(Floor(f, 3))) << "walking speed, floor " << f;
        EXPECT_TRUE(countsIn([&](int l) { return DataUtil::levelData.Get(f, l, 4); }, kLevels, 1, 6)) << "floor " << f;
    }
    EXPECT_TRUE(positive(Elevator(1))) << "elevator loading speed";
    EXPECT_TRUE(positive(Elevator(2))) << "elevator movement speed";
    EXPECT_TRUE(positive(Warehouse(1))) << "porter walking speed";
    EXPECT_TRUE(positive(Warehouse(2))) << "porter loading speed";
    EXPECT_TRUE(countsIn([](int l) { return DataUtil::warehouseData.Get(l, 4); }, kStationLevels, 1, 5));
}

TEST_F(ShippedGridsTest, CapacitiesAreWholeAtUnitZeroAndWalkingStaysBelowAThousand)
{
    // An amount without a unit has to be whole, so 1.5 fails, while 1.5 of a larger unit may keep
    // its fraction. The second check refuses a mantissa below 1 in any unit.
    auto wholeAtUnitZero = [](const std::function<std::string_view(int)>& cell, int rows) {
        for (int r = 0; r < rows; ++r) {
            BigNum v = Amount(cell(r));
            if (v.unitIndex() == 0 && v.bigNumValue() != std::floor(v.bigNumValue()))
                return ::testing::AssertionFailure() << "\"" << cell(r) << "\" at row " << r;
            if (!(v.bigNumValue() >= 1)) return ::testing::AssertionFailure() << "below 1 at row " << r;
        }
        return ::testing::AssertionSuccess();
    };
    for (int f = 0; f < kFloors; ++f) {
        EXPECT_TRUE(wholeAtUnitZero([&](int l) { return DataUtil::levelData.Get(f, l, 1); }, kLevels)) << f;
        // A clerk's pace reads the walking speed's mantissa alone, so it must not reach a unit.
        for (int l = 0; l < kLevels; ++l) {
            BigNum walking = Amount(DataUtil::levelData.Get(f, l, 3));
            ASSERT_EQ(walking.unitIndex(), 0) << "floor " << f << " level " << l;
            ASSERT_LT(walking.bigNumValue(), 1000.0f) << "floor " << f << " level " << l;
        }
    }
    EXPECT_TRUE(wholeAtUnitZero([](int l) { return DataUtil::elevatorData.Get(l, 3); }, kStationLevels));
    EXPECT_TRUE(wholeAtUnitZero([](int l) { return DataUtil::warehouseData.Get(l, 3); }, kStationLevels));
}

// The mall's built-in bulk-upgrade price table sums the elevator's costs over the next 10 and 100
// levels; these are the rows it fixes, which the cost column has to give exactly.
TEST_F(ShippedGridsTest, ElevatorCostsSumToTheBulkUpgradeTable)
{
    // Both spans stop at level 2399. Level 2300 is the last with a full hundred ahead of it and
    // 2390 the last with a full ten, so from 2390 on the two columns are equal. At 2389 they still
    // differ: ten levels end at 2398, while the longer span also takes in 2399.
    struct Row {
        int level;
        std::string_view next10, next100;
    } rows[] = {{0, "12.4K", "2.11B"},     {1, "14.9K", "2.38B"},     {10, "76K", "7.12B"},
                {30, "1.01M", "81.1B"},    {100, "5.01B", "403T"},    {314, "1ac", "80.7ad"},
                {1000, "29an", "215ao"},   {2000, "1.87bb", "16bc"},  {2298, "4.01bf", "34.3bg"},
                {2299, "4.4bf", "37.7bg"}, {2300, "4.84bf", "41.5bg"}, {2388, "21bg", "28.2bg"},
                {2389, "23.2bg", "26.9bg"}, {2390, "25.5bg", "25.5bg"}, {2398, "7.18bg", "7.18bg"},
                {2399, "3.76bg", "3.76bg"}};
    std::vector<double> cost = Elevator(0);
    for (const Row& row : rows) {
        for (int span : {10, 100}) {
            std::string_view expected = span == 10 ? row.next10 : row.next100;
            // The same levels are added up twice, once as BigNum amounts and once as doubles.
            BigNum sum(0.0f);
            double exact = 0;
            for (int l = row.level; l < std::min(row.level + span, kStationLevels); ++l) {
                sum = sum + Amount(DataUtil::elevatorData.Get(l, 0));
                exact += cost[l];
            }
            // Whether the table is summed in amounts or exactly, it shows the same.
            EXPECT_EQ(sum.GetStringForShow(), expected) << "row " << row.level << ", " << span << " levels";
            // The double goes through AmountText so that it can be shown the way the amounts are,
            // and the two are compared in that shown form.
            EXPECT_EQ(BigNum(BalanceSheet::AmountText(exact)).GetStringForShow(), expected)
                << "row " << row.level << ", " << span << " levels (exact)";
        }
    }
}

// Turns the loaded grids into the per-level prices and outputs that the simulation takes, so
// GetLayerData has to have run first.
MallEconomySim::Figures ShippedFigures()
{
    auto v = [](std::string_view t) { return BalanceSheet::AmountValue(t); };
    MallEconomySim::Figures f;
    f.floorPrice.resize(kFloors);
    f.floorOutput.resize(kFloors);
    for (int k = 0; k < kFloors; ++k) {
        for (int l = 0; l < kLevels; ++l) {
            auto cell = [&](int c) { return v(DataUtil::levelData.Get(k, l, c)); };
            f.floorPrice[k].push_back(cell(0));
            // StoreOutput takes columns 1 to 4 in their own order: capacity, working speed,
            // walking speed, count.
            f.floorOutput[k].push_back(BalanceFormulas::StoreOutput(cell(1), cell(2), cell(3), cell(4)));
        }
        // Opening prices come straight from the formula and not from a grid cell.
        f.floorOpeningPrice.push_back(BalanceFormulas::FloorOpeningPrice(k));
    }
    for (int l = 0; l < kStationLevels; ++l) {
        auto e = [&](int c) { return v(DataUtil::elevatorData.Get(l, c)); };
        auto w = [&](int c) { return v(DataUtil::warehouseData.Get(l, c)); };
        f.elevatorCost.push_back(e(0));
        // Capacity goes first, then loading and movement speed. The arguments are all plain
        // numbers, so a swapped pair would compile and only shift the results.
        f.elevatorOutput.push_back(BalanceFormulas::ElevatorOutput(e(3), e(1), e(2)));
        f.warehouseCost.push_back(w(0));
        // Here the loading speed (column 2) goes before the walking speed (column 1), unlike the
        // order in the grid.
        f.warehouseOutput.push_back(BalanceFormulas::WarehouseOutput(w(3), w(2), w(1), w(4)));
    }
    for (int r = 0; r < 269; ++r) f.managerPrice.push_back(v(DataUtil::managerData.Get(r, 0)));
    return f;
}

// The bounds are the coin price limits turned into seconds of income. Ten coins times 140 is 1,400
// seconds, about 23 minutes, and 10,000 times 140 is 1.4 million seconds, about 16 days. The upper
// bound is exclusive, which keeps the price under 10,000 coins.
TEST_F(ShippedGridsTest, EachNextFloorCostsBetweenTwentyThreeMinutesAndSixteenDaysOfIncome)
{
    // The open-for-coins price is floor price / (income x 140), shown from 10 to 9,999 coins.
    constexpr double kLeast = 1400.0, kMost = 1.4e6;
    // The run is given at most one simulated year, in seconds.
    MallEconomySim::Result result = MallEconomySim(ShippedFigures()).Run(365.0 * 86400.0);
    ASSERT_TRUE(result.finished) << result.Describe();
    // One opening fewer than there are floors, because the first floor is where the mall starts.
    ASSERT_EQ(result.openings.size(), static_cast<std::size_t>(kFloors - 1));
    for (const MallEconomySim::Opening& o : result.openings) {
        EXPECT_GE(o.priceOverIdleIncome, kLeast) << "floor " << o.floor << "\n" << result.Describe();
        EXPECT_LT(o.priceOverIdleIncome, kMost) << "floor " << o.floor << "\n" << result.Describe();
    }
    // A first mall takes days of play, not minutes and not months.
    EXPECT_GT(result.seconds, 86400.0) << result.Describe();
    EXPECT_LT(result.seconds, 30 * 86400.0) << result.Describe();
}

} // namespace
