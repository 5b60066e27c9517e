/*
 * Feeds DataGridReader intact, damaged and cut-off asset texts and checks the grid, the report and
 * the log together. The texts are made from BalanceSheet's built-in values, with single lines
 * replaced or removed, so the same values serve as the expected result. Cells that are missing or
 * are not amounts must end up with their built-in value, and the log must name the asset without
 * flooding. The last test runs the same fallback through DataUtil's static tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/app/BalanceSheet.h"
#include "game/app/DataAsset.h"
#include "game/app/DataGridReader.h"
#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"
#include "support/LogCapture.h"

namespace {

// Keeps empty lines: "a\n\nb\n" gives "a", "" and "b". The text has to end in a line feed, since
// each step continues just past the one it found.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// Puts the ending after the last line too, so with the default ending Lines gives the same list
// back.
std::string Join(const std::vector<std::string>& lines, std::string_view ending = "\n")
{
    std::string out;
    for (const std::string& l : lines) out += l + std::string(ending);
    return out;
}

// An asset's built-in text with some lines replaced.
std::string PlainWith(const DataAsset& asset, const std::map<int, std::string>& replaced)
{
    // Row numbers are zero-based and must exist in the asset, so row 17 replaces the line that
    // begins with 18.
    std::vector<std::string> lines = Lines(BalanceSheet::PlainText(asset));
    for (const auto& [row, line] : replaced) lines[row] = line;
    return Join(lines);
}

class DataGridReaderTest : public ::testing::Test {
protected:
    DataGridReader::Report Read(const DataAsset& asset, const std::string& text)
    {
        // A new grid for each read, so no value from an earlier read can hide a cell that was left
        // unfilled.
        grid = std::make_unique<DataGrid>(std::initializer_list<int>{asset.Rows(), asset.Columns()});
        return DataGridReader::Read(asset, text, *grid, 0);
    }
    std::string BuiltIn(const DataAsset& asset, int row, int column)
    {
        return BalanceSheet::CellText(asset, row, column);
    }

    qvtest::LogCapture log{engine::LogLevel::Warning};
    std::unique_ptr<DataGrid> grid;
};

TEST_F(DataGridReaderTest, LevelLineDropsItsFirstAndLastCell)
{
    DataAsset floor = DataAsset::Floor(3);
    // Splitting at the tabs gives seven cells, the last one empty. Without the first and last,
    // five values remain for six columns, so column 5 stays empty, and that must not be logged.
    Read(floor, PlainWith(floor, {{7, "8\t10\t4\t1\t1.5\t1\t"}}));
    std::vector<std::string_view> row;
    for (int c = 0; c < 6; ++c) row.push_back(grid->Get(7, c));
    EXPECT_EQ(row, (std::vector<std::string_view>{"10", "4", "1", "1.5", "1", ""}));
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(DataGridReaderTest, LineEndingsDoNotChangeWhatIsRead)
{
    struct Case {
        DataAsset asset;
    } cases[] = {{DataAsset::Floor(0)}, {DataAsset::Elevator()}, {DataAsset::Warehouse()}, {DataAsset::Managers()}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(BalanceSheet::PlainText(c.asset));
        Read(c.asset, Join(lines));
        // Copied because the next Read replaces the grid.
        DataGrid lf = *grid;
        // Carriage returns fall into the dropped last cell, or are removed (managers).
        auto report = Read(c.asset, Join(lines, "\r\n"));
        EXPECT_TRUE(report.Clean()) << c.asset.Path();
        for (int r = 0; r < c.asset.Rows(); ++r)
            for (int col = 0; col < c.asset.UsedColumns(); ++col)
                ASSERT_EQ(grid->Get(r, col), lf.Get(r, col)) << c.asset.Path() << " row " << r;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(DataGridReaderTest, ANotAmountCellIsNamedAndTakesItsBuiltInValue)
{
    // Columns count from the first cell kept. In the floor line the leading 18 is dropped, so x1.5
    // is column 2; floor-opening and manager lines have no such frame, so their first cell is
    // column 0.
    struct Case {
        DataAsset asset;
        int row;
        std::string line;
        int column;
        std::string_view bad;
    } cases[] = {
        {DataAsset::Floor(0), 17, "18\t2.3K\t9\tx1.5\t1.5\t2\t", 2, "x1.5"},
        // Lower case is not a unit: read as the unknown unit index 10 it would be a wrong amount.
        {DataAsset::Elevator(), 40, "41\t12.5k\t1\t2\t3\t", 0, "12.5k"},
        // Open lines end in a line feed alone; a carriage return would stay in the amount.
        {DataAsset::FloorOpen(2), 5, "12.4K\t2.11B\r", 1, "2.11B\\x0d"},
        {DataAsset::Warehouse(), 0, "1\t499\t2\t19\t39\t-1\t", 4, "-1"},
        {DataAsset::Managers(), 268, "1,5K\t269", 0, "1,5K"},
    };
    for (const Case& c : cases) {
        // The log is shared by all cases, so it is emptied to make the count of one apply to this
        // case alone.
        log.Clear();
        auto report = Read(c.asset, PlainWith(c.asset, {{c.row, c.line}}));
        EXPECT_EQ(report.badCells, 1) << c.asset.Path();
        // For the first case this is "DataEn/1 row 17 column 2": paths count floors from 1, rows
        // and columns from 0.
        std::string where = c.asset.Path() + " row " + std::to_string(c.row) + " column " + std::to_string(c.column);
        EXPECT_EQ(log.CountWith({where, c.bad}), 1) << log.All();
        EXPECT_EQ(grid->Get(c.row, c.column), BuiltIn(c.asset, c.row, c.column)) << where;
    }
}

TEST_F(DataGridReaderTest, AShortAssetIsLoggedAndCompletedFromTheBuiltInValues)
{
    struct Case {
        DataAsset asset;
        int keptLines;
    } cases[] = {{DataAsset::Floor(9), 500}, {DataAsset::FloorOpen(9), 799}, {DataAsset::Managers(), 3},
                 {DataAsset::Elevator(), 0}};
    for (const Case& c : cases) {
        log.Clear();
        std::vector<std::string> lines = Lines(BalanceSheet::PlainText(c.asset));
        // Cuts lines off the end only. Floor 9 keeps 500 of 800 rows, so 300 rows of used columns
        // are reported missing; the elevator keeps none and is read from an empty text.
        lines.resize(c.keptLines);
        auto report = Read(c.asset, Join(lines));
        EXPECT_EQ(report.filledLines, c.keptLines);
        EXPECT_EQ(report.missingCells, (c.asset.Rows() - c.keptLines) * c.asset.UsedColumns());
        // One line for the whole asset, however many cells are missing.
        EXPECT_EQ(log.CountWith({c.asset.Path(), "missing"}), 1) << log.All();
        // The last row is lost in each case, so its values can only come from the built-in ones.
        int last = c.asset.Rows() - 1;
        for (int col = 0; col < c.asset.UsedColumns(); ++col)
            EXPECT_EQ(grid->Get(last, col), BuiltIn(c.asset, last, col)) << c.asset.Path();
    }
}

TEST_F(DataGridReaderTest, ShortFramedLinesFillNothingAndLongOnesAreCut)
{
    DataAsset floor = DataAsset::Floor(0);
    std::string text = BalanceSheet::PlainText(floor);
    // A trailing empty line and a line of two cells past the last row are harmless.
    auto report = Read(floor, text + "\n801\t5\n");
    EXPECT_TRUE(report.Clean());
    EXPECT_TRUE(log.Lines().empty()) << log.All();

    // These two lines are full, so unlike the short ones above they count as rows beyond the 800.
    report = Read(floor, text + "801\t1\t2\t3\t4\t5\t\n" + "802\t1\t2\t3\t4\t5\t\n");
    EXPECT_EQ(report.extraLines, 2);
    EXPECT_EQ(log.CountWith({"DataEn/1", "2 lines beyond its 800 rows"}), 1) << log.All();

    log.Clear();
    // Eight cells remain once the first and last are dropped: 10, 4, 1, 1.5, 1, 7, 8, 9. The first
    // six fill the row, so column 5 gets 7, and 8 and 9 are cut.
    report = Read(floor, PlainWith(floor, {{3, "4\t10\t4\t1\t1.5\t1\t7\t8\t9\t"}}));
    EXPECT_EQ(report.overlongLines, 1);
    EXPECT_EQ(grid->Get(3, 5), "7");
    EXPECT_EQ(log.CountWith({"DataEn/1", "more cells than its 6 columns"}), 1) << log.All();
}

TEST_F(DataGridReaderTest, AWrongKeyNamesAFewCellsAndCountsTheRest)
{
    DataAsset elevator = DataAsset::Elevator();
    // Scrambling with one key and reading with another gives noise in place of the table.
    std::string scrambled = BalanceSheet::PackagedBytes(elevator, *Scrambler::WithKey("zzzzzzzzzzzzzzzz"));
    std::string misread = Scrambler::WithKey("aaaaaaaaaaaaaaaa")->Bytes(std::string_view(scrambled));
    Read(elevator, misread);
    // At most five cells are named one by one. The rest appear in a summary, as not amounts or as
    // missing, depending on how the noise happens to break into lines.
    EXPECT_LE(log.CountWith({"DataEn/elevator row"}), 5) << log.All();
    EXPECT_GE(log.CountWith({"DataEn/elevator", "not amounts"}) + log.CountWith({"DataEn/elevator", "missing"}), 1)
        << log.All();
    // Samples every 97th row. Whatever the noise held, each sampled cell must be a readable
    // amount.
    for (int r = 0; r < elevator.Rows(); r += 97)
        for (int c = 0; c < elevator.UsedColumns(); ++c)
            ASSERT_TRUE(DataGridReader::IsAmountText(grid->Get(r, c))) << "row " << r << " column " << c;
}

TEST(DataUtilMissingAssetTest, AMissingAssetIsLoggedAndReadsAsBuiltIn)
{
    qvtest::LogCapture log{engine::LogLevel::Warning};
    // DataUtil's tables are static, so they are reset before the test and again at its end to keep
    // other tests apart from this one.
    DataUtil::Reset();
    // Has to be in place before GetLayerData loads the tables. Two paths report no asset and the
    // others go to the packaged files.
    DataUtil::SetAssetReader([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        if (path == "DataEn/elevator" || path == "DataEn/12") return std::nullopt;
        return DataUtil::ReadPackagedAsset(path);
    });
    DataUtil::GetLayerData();
    EXPECT_EQ(log.CountWith({"DataEn/elevator", "missing"}), 1) << log.All();
    EXPECT_EQ(log.CountWith({"DataEn/12", "missing"}), 1) << log.All();
    // Exactly the two withheld assets may be logged, so the packaged ones must load without a
    // warning.
    EXPECT_EQ(log.Count(), 2u) << log.All();
    EXPECT_EQ(DataUtil::elevatorData.Get(2399, 0), BalanceSheet::CellText(DataAsset::Elevator(), 2399, 0));
    // Floor index 11 is the asset DataEn/12, one of the two withheld.
    EXPECT_EQ(DataUtil::levelData.Get(11, 0, 1), BalanceSheet::CellText(DataAsset::Floor(11), 0, 1));
    DataUtil::Reset();
}

} // namespace
