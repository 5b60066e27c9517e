/*
 * Fills a DataGrid from an asset's text and repairs what the text lacks. Read copies the whole
 * text into the grid's buffer, Split records each cell as a span of that copy, Mend replaces empty
 * or invalid cells with built-in values, and LogReport sums up the counts. The order matters: Mend
 * judges what Split put in the grid, and LogReport needs the counts of both. FillBuiltIn takes the
 * same path through Split with the built-in text, without checks or logging.
 */
#include "game/app/DataGridReader.h"

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/BalanceSheet.h"
#include "game/app/BigNum.h"

namespace {

// Bad cells named one by one per asset; past this only their count is logged (a wrong key
// would otherwise name every cell).
constexpr int kNamedBadCells = 5;
// Digits that always fit a float, so the quick check never passes a number BigNum refuses.
constexpr std::size_t kQuickMaxDigits = 12;
// Beyond this many cells to mend, the asset's whole built-in text is made once instead.
constexpr std::size_t kCellsMendedOneByOne = 16;

struct Cell {
    std::uint32_t begin;
    std::uint32_t length;
};

// base is where the line starts in the grid's buffer: "a", a tab and "bc" at base 10 give {10, 1}
// and {12, 2}. An empty line still gives one cell of length 0.
void SplitCells(const char* line, std::size_t size, std::uint32_t base, std::vector<Cell>& cells)
{
    cells.clear();
    const char* start = line;
    const char* end = line + size;
    for (;;) {
        auto* tab = static_cast<const char*>(std::memchr(start, '\t', static_cast<std::size_t>(end - start)));
        const char* stop = tab ? tab : end;
        cells.push_back({static_cast<std::uint32_t>(base + (start - line)), static_cast<std::uint32_t>(stop - start)});
        if (!tab) return;
        start = tab + 1;
    }
}

// Characters below '0' wrap round to large unsigned values, so one comparison covers both ends of
// the range.
bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The common form "123.456K": digits, an optional fraction, a known unit or none.
bool IsPlainAmount(std::string_view text)
{
    // A false here only means the slower check must decide. "123.456K" has 6 digits and one unit
    // character and can pass, while "5." and "-5" are left to BigNum.
    const char* p = text.data();
    const char* end = p + text.size();
    const char* digitsStart = p;
    while (p < end && IsDigit(*p)) ++p;
    if (p == digitsStart) return false;
    std::size_t digits = static_cast<std::size_t>(p - digitsStart);
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        while (p < end && IsDigit(*p)) ++p;
        if (p == fraction) return false;
        digits += static_cast<std::size_t>(p - fraction);
    }
    if (digits > kQuickMaxDigits || end - p > 2) return false;
    return p == end || BigNum::GetUnitIndex(std::string_view(p, static_cast<std::size_t>(end - p))) >= 0;
}

} // namespace

// The quick check accepts no sign, so only numbers parsed by BigNum need the test for negative
// ones; zero passes. error may be null.
bool DataGridReader::IsAmountText(std::string_view text, std::string* error)
{
    if (IsPlainAmount(text)) return true;
    std::optional<BigNum> value = BigNum::TryParse(text, error);
    if (!value) return false;
    if (value->bigNumValue() < 0) {
        if (error) *error = "\"" + std::string(text) + "\": a negative amount";
        return false;
    }
    return true;
}

// The text must already be in the grid's buffer at base, because only offsets are stored here, no
// characters. Line n goes to row firstRow + n, and a blank line uses up its row without filling
// it.
void DataGridReader::Split(const DataAsset& asset, std::string_view text, std::uint32_t base, DataGrid& grid,
                           int firstRow, Report& report)
{
    const int rows = asset.Rows();
    const int columns = asset.Columns();
    const bool framed = asset.HasFramingCells();
    std::vector<Cell> cells;
    std::size_t pos = 0;
    for (int line = 0;; ++line) {
        // Unframed assets stop at their row count, so extraLines can only grow for framed ones.
        if (!framed && line >= rows) break;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        SplitCells(text.data() + pos, end - pos, static_cast<std::uint32_t>(base + pos), cells);
        // Framed lines drop their first and last cell; one of fewer than three cells fills nothing.
        std::size_t first = framed ? 1 : 0;
        // A framed line of 8 cells has 6 to store, starting at index 1. The end > pos test is
        // needed because SplitCells reports an empty line as one cell.
        std::size_t count = framed ? (cells.size() >= 3 ? cells.size() - 2 : 0) : (end > pos ? cells.size() : 0);
        if (count > 0 && line >= rows) {
            ++report.extraLines;
        } else if (count > 0) {
            // Unframed lines may have two cells too many before they are reported: with 2 columns,
            // 4 cells pass and 5 count. The surplus is dropped either way.
            if (count > static_cast<std::size_t>(columns) + (framed ? 0 : 2)) ++report.overlongLines;
            count = std::min<std::size_t>(count, columns);
            for (std::size_t c = 0; c < count; ++c) {
                const Cell& cell = cells[first + c];
                grid.SetSpan(firstRow + line, static_cast<int>(c), cell.begin, cell.length);
            }
            ++report.filledLines;
        }
        if (end == text.size()) break;
        pos = end + 1;
    }
}

void DataGridReader::Mend(const DataAsset& asset, DataGrid& grid, int firstRow, Report& report)
{
    struct Hole {
        int row, column;
    };
    std::vector<Hole> holes;
    std::string error;
    const int rows = asset.Rows();
    const int used = asset.UsedColumns();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < used; ++c) {
            std::string_view text = grid.Get(firstRow + r, c);
            if (text.empty()) {
                ++report.missingCells;
            } else if (!IsAmountText(text, &error)) {
                // The count goes on past kNamedBadCells, so LogReport can give the total.
                if (report.badCells++ < kNamedBadCells)
                    engine::Log::Error("DataUtil: " + asset.Path() + " row " + std::to_string(r) + " column " +
                                       std::to_string(c) + ": " + error + "; the built-in value is used");
            } else {
                continue;
            }
            holes.push_back({r, c});
        }
    }
    if (holes.empty()) return;
    if (holes.size() <= kCellsMendedOneByOne) {
        for (const Hole& h : holes) grid.Set(firstRow + h.row, h.column, BalanceSheet::CellText(asset, h.row, h.column));
        return;
    }
    DataGrid builtIn{asset.Rows(), asset.Columns()};
    std::string text = BalanceSheet::PlainText(asset);
    // The built-in text is parsed like a real asset but from row 0, which matches the
    // asset-relative rows in holes. Its counts go to a throwaway report so they do not mix with
    // the real ones.
    Report ignored;
    Split(asset, text, builtIn.Keep(text), builtIn, 0, ignored);
    // Set copies the text into the target's buffer, so builtIn may go away afterwards.
    for (const Hole& h : holes) grid.Set(firstRow + h.row, h.column, builtIn.Get(h.row, h.column));
}

void DataGridReader::LogReport(const DataAsset& asset, const Report& report)
{
    std::string path = "DataUtil: " + asset.Path() + ": ";
    if (report.extraLines > 0)
        engine::Log::Error(path + std::to_string(report.extraLines) + " lines beyond its " +
                           std::to_string(asset.Rows()) + " rows are ignored");
    if (report.overlongLines > 0)
        engine::Log::Error(path + std::to_string(report.overlongLines) + " lines have more cells than its " +
                           std::to_string(asset.Columns()) + " columns; the extra cells are ignored");
    if (report.missingCells > 0)
        engine::Log::Error(path + std::to_string(report.missingCells) + " cells are missing (" +
                           std::to_string(report.filledLines) + " of its " + std::to_string(asset.Rows()) +
                           " rows are filled); they take the built-in values");
    if (report.badCells > kNamedBadCells)
        engine::Log::Error(path + std::to_string(report.badCells) +
                           " cells in all are not amounts; they take the built-in values");
}

DataGridReader::Report DataGridReader::Read(const DataAsset& asset, std::string_view text, DataGrid& grid,
                                            int firstRow)
{
    Report report;
    // Carriage returns are dropped from the manager list only; elsewhere one ends up in a line's
    // dropped last cell (or, in an open asset, as part of an amount, which the check refuses).
    std::string withoutReturns;
    if (asset.kind == DataAsset::Kind::Managers) {
        withoutReturns.reserve(text.size());
        for (char c : text)
            if (c != '\r') withoutReturns += c;
        // From here text views withoutReturns, which is declared outside the block so that it
        // lives through Split.
        text = withoutReturns;
    }
    Split(asset, text, grid.Keep(text), grid, firstRow, report);
    Mend(asset, grid, firstRow, report);
    LogReport(asset, report);
    return report;
}

void DataGridReader::FillBuiltIn(const DataAsset& asset, DataGrid& grid, int firstRow)
{
    std::string text = BalanceSheet::PlainText(asset);
    Report ignored;
    Split(asset, text, grid.Keep(text), grid, firstRow, ignored);
}
