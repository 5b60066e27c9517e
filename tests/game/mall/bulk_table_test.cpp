/*
 * Checks the table of bulk upgrade prices, whose two columns hold the cost of ten and of a hundred
 * levels starting at each row. A few rows are compared as text, then relations between
 * neighbouring rows and between the columns are tested over the whole table, and the last rows are
 * checked against the single upgrade prices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/app/BalanceSheet.h"
#include "game/app/BigNum.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "support/GameFixture.h"

namespace {

constexpr int kRows = WarehouseDataManager::MAX_LEVEL;
// Relative slack for sums and differences of amounts that were shortened to about three digits
// when written as text.
constexpr double kTextPrecision = 0.00611;

class BulkTableTest : public qvtest::GameFixture {
protected:
    static const DataGrid& Table() { return WarehouseDataManager::open10_100Cash(); }
    static double Cell(int row, int column) { return BalanceSheet::AmountValue(Table().Get(row, column)); }
};

TEST_F(BulkTableTest, TellingRowsReadExactly) {
    struct Row { int row; const char* ten; const char* hundred; };
    const Row rows[] = {
        {0, "12.4K", "2.11B"},     {1, "14.9K", "2.38B"},     {10, "76K", "7.12B"},       {30, "1.01M", "81.1B"},
        {100, "5.01B", "403T"},    {314, "1ac", "80.7ad"},    {1000, "29an", "215ao"},    {2000, "1.87bb", "16bc"},
        {2298, "4.01bf", "34.3bg"}, {2299, "4.4bf", "37.7bg"}, {2300, "4.84bf", "41.5bg"}, {2388, "21bg", "28.2bg"},
        {2389, "23.2bg", "26.9bg"}, {2390, "25.5bg", "25.5bg"}, {2398, "7.18bg", "7.18bg"}, {2399, "3.76bg", "3.76bg"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Table().Get(r.row, 0), r.ten) << "row " << r.row;
        EXPECT_EQ(Table().Get(r.row, 1), r.hundred) << "row " << r.row;
    }
}

TEST_F(BulkTableTest, RelationsHoldOverEveryRow) {
    int sameAsNext = 0;
    for (int l = 0; l < kRows; ++l) {
        SCOPED_TRACE("row " + std::to_string(l));
        // Every cell reads back in the display form it was written in.
        ASSERT_EQ(BigNum(Table().Get(l, 0)).GetStringForShow(), Table().Get(l, 0));
        // A hundred-level block is ten ten-level blocks.
        double tens = 0;
        // Blocks starting past the last row are left out. From row 2389 that leaves 2389 and 2399:
        // 23.2bg + 3.76bg = 26.96bg, against 26.9bg in the table. From row 2390 on only one block
        // is left, so both columns agree.
        for (int r = l; r <= std::min(l + 90, kRows - 1); r += 10) tens += Cell(r, 0);
        ASSERT_NEAR(Cell(l, 1) / tens, 1.0, kTextPrecision);
        if (l + 1 < kRows) {
            if (l < 2390) ASSERT_LT(Cell(l, 0), Cell(l + 1, 0));
            else ASSERT_GT(Cell(l, 0), Cell(l + 1, 0));
            // The hundred-level cost peaks at row 2300, where the window first reaches the table's
            // end. After that neighbours may shorten to the same text, so equality is allowed and
            // counted.
            if (l < 2300) ASSERT_LT(Cell(l, 1), Cell(l + 1, 1));
            else ASSERT_GE(Cell(l, 1), Cell(l + 1, 1));
            if (l >= 2300 && Table().Get(l, 1) == Table().Get(l + 1, 1)) ++sameAsNext;
        }
        if (l >= 2390) ASSERT_EQ(Table().Get(l, 0), Table().Get(l, 1));
    }
    EXPECT_GT(sameAsNext, 30) << "the cut window falls slowly";
    // The last rows' steps are the last single prices.
    for (int l = 2390; l < kRows - 1; ++l) {
        const double step = Cell(l, 0) - Cell(l + 1, 0);
        const double price = BalanceSheet::AmountValue(ElevatorDataManager::Instance().GetUpgradeCash(l).GetString());
        // The difference carries the rounding of both cells, so the slack grows with their sum and
        // not with the small step.
        EXPECT_NEAR(step, price, (Cell(l, 0) + Cell(l + 1, 0)) * kTextPrecision) << l;
    }
}

} // namespace
