/*
 * Turns balance figures into grid text. PlainText goes row by row through LineOf and RowCells to
 * CellText, which checks the bounds and picks the cell builder for the asset's kind; a caller can
 * also ask for a single row or cell. The open grids read the floor price texts back into doubles
 * before summing, so their totals agree with the rounded prices and not with the raw formulas.
 * Nothing is kept between calls, so their order is free.
 */
#include "game/app/BalanceSheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/app/BalanceFormulas.h"
#include "game/app/BigNum.h"
#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"

namespace {

using F = BalanceFormulas;

// A text without a point is returned as it is, since "100" would otherwise shrink to "1". With a
// point, the loop stops there at the latest.
std::string StripTrailingZeros(std::string digits)
{
    if (digits.find('.') == std::string::npos) return digits;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

// The prices of `span` levels from `level`, cut at the top level, added in level order.
double SumFrom(const std::vector<double>& prices, int level, int span)
{
    double sum = 0;
    // With 800 prices, level 795 and a span of 10, only the five levels 795 to 799 are added.
    int end = std::min(level + span, static_cast<int>(prices.size()));
    for (int l = level; l < end; ++l) sum += prices[l];
    return sum;
}

} // namespace

std::string BalanceSheet::AmountText(double value)
{
    // Written as a negation so that NaN gives "0" as well as zero and negative values.
    if (!(value > 0)) return "0";
    // printf's correctly rounded digits, then the decimal point moved to the unit's place.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, value);
    std::string_view text(buf);
    size_t e = text.find('e');
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, hence the skipped character. The exponent comes
    // from the rounded text, so a carry is already in it: 999999.6 prints as 1.00000e+06 and
    // becomes "1M".
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    if (exponent < 0) {
        // Values below 1 get extra decimals to keep six significant digits: 0.05 has exponent -2,
        // prints with seven decimals as 0.0500000 and ends as "0.05".
        std::snprintf(buf, sizeof buf, "%.*f", kSignificantDigits - 1 - exponent, value);
        return StripTrailingZeros(buf);
    }
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int unit = std::min(exponent / 3, BigNum::unitMax);
    // Digits before the point: 11773.2 has exponent 4 and unit 1, so two, giving "11.7732K". Below
    // the unit cap this is at most three; at the top unit it can pass the six digits held, and
    // zeros are appended.
    int whole = exponent - unit * 3 + 1;
    while (static_cast<int>(digits.size()) < whole) digits += '0';
    std::string mantissa = digits.substr(0, whole);
    if (static_cast<int>(digits.size()) > whole) mantissa += "." + digits.substr(whole);
    return StripTrailingZeros(mantissa) + std::string(BigNum::uintString[unit]);
}

// The test is on the rounded value: 999.4 gives "999", 999.6 gives "1K", and 1234.5 keeps its
// fraction as "1.2345K".
std::string BalanceSheet::WholeAmountText(double value)
{
    double whole = std::round(value);
    if (whole < 1000.0) return std::to_string(static_cast<long long>(whole));
    // 999.6 rounds up into the next unit rather than staying a fraction at unit 0.
    return AmountText(std::max(value, 1000.0));
}

double BalanceSheet::AmountValue(std::string_view text)
{
    std::string unit = BigNum::GetUnitString(text);
    int index = BigNum::GetUnitIndex(unit);
    if (index < 0) return 0;
    double mantissa = 0;
    std::string_view number = text.substr(0, text.size() - unit.size());
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), mantissa);
    // The number must fill all the text before the unit, so "1x2" and an empty text give 0, while
    // "1.5K" gives 1500.
    if (ec != std::errc() || end != number.data() + number.size()) return 0;
    return mantissa * std::pow(1000.0, index);
}

std::string BalanceSheet::FloorCell(int floor, int level, int column)
{
    switch (column) {
    case 0: return AmountText(F::FloorUpgradePrice(floor, level));
    case 1: return WholeAmountText(F::FloorClerkCapacity(floor, level));
    case 2: return AmountText(F::FloorWorkingSpeed(floor, level));
    case 3: return AmountText(F::FloorWalkingSpeed(level));
    case 4: return std::to_string(F::FloorClerkCount(level));
    }
    return {};
}

std::string BalanceSheet::OpenCell(int floor, int level, int column)
{
    // The true sum of the price texts the floor's own asset carries.
    int span = column == 0 ? 10 : 100;
    // Indexed by level so that SumFrom can be shared with PlainText; the slots below the starting
    // level stay 0 and are not read.
    std::vector<double> prices(std::min(level + span, F::kFloorLevels), 0.0);
    for (int l = level; l < static_cast<int>(prices.size()); ++l) prices[l] = AmountValue(FloorCell(floor, l, 0));
    return AmountText(SumFrom(prices, level, span));
}

std::string BalanceSheet::ElevatorCell(int level, int column)
{
    switch (column) {
    case 0: return AmountText(F::StationUpgradeCost(level));
    case 1: return AmountText(F::ElevatorLoadingSpeed(level));
    case 2: return AmountText(F::ElevatorMovementSpeed(level));
    case 3: return WholeAmountText(F::ElevatorLoad(level));
    }
    return {};
}

// Walking speed comes before loading speed here, while the elevator has loading speed in column 1.
std::string BalanceSheet::WarehouseCell(int level, int column)
{
    switch (column) {
    case 0: return AmountText(F::StationUpgradeCost(level));
    case 1: return AmountText(F::WarehouseWalkingSpeed(level));
    case 2: return AmountText(F::WarehouseLoadingSpeed(level));
    case 3: return WholeAmountText(F::WarehouseLoad(level));
    case 4: return std::to_string(F::WarehousePorters(level));
    }
    return {};
}

std::string BalanceSheet::CellText(const DataAsset& asset, int row, int column)
{
    // The builders index levels without checks of their own, so this test has to come first.
    if (row < 0 || row >= asset.Rows() || column < 0 || column >= asset.UsedColumns()) return {};
    switch (asset.kind) {
    case DataAsset::Kind::Floor: return FloorCell(asset.floor, row, column);
    case DataAsset::Kind::FloorOpen: return OpenCell(asset.floor, row, column);
    case DataAsset::Kind::Elevator: return ElevatorCell(row, column);
    case DataAsset::Kind::Warehouse: return WarehouseCell(row, column);
    case DataAsset::Kind::Managers: return AmountText(F::ManagerHirePrice(row));
    }
    return {};
}

std::vector<std::string> BalanceSheet::RowCells(const DataAsset& asset, int row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < asset.UsedColumns(); ++c) cells.push_back(CellText(asset, row, c));
    return cells;
}

std::string BalanceSheet::LineOf(const DataAsset& asset, int row)
{
    std::vector<std::string> cells = RowCells(asset, row);
    std::string line;
    if (asset.HasFramingCells()) line = std::to_string(row + 1) + "\t";
    for (size_t c = 0; c < cells.size(); ++c) line += (c ? "\t" : "") + cells[c];
    if (asset.HasFramingCells()) line += "\t";
    if (asset.kind == DataAsset::Kind::Managers) line += "\t" + std::to_string(row + 1);
    return line + "\n";
}

std::string BalanceSheet::PlainText(const DataAsset& asset)
{
    // Each price text is made once here, where going through OpenCell would make up to 110 per
    // row. The spans, the summing order and the line form must stay equal to those of OpenCell and
    // LineOf, or a cell taken singly would differ from the asset.
    if (asset.kind == DataAsset::Kind::FloorOpen) {
        std::vector<double> prices;
        for (int l = 0; l < F::kFloorLevels; ++l) prices.push_back(AmountValue(FloorCell(asset.floor, l, 0)));
        std::string text;
        for (int l = 0; l < F::kFloorLevels; ++l)
            text += AmountText(SumFrom(prices, l, 10)) + "\t" + AmountText(SumFrom(prices, l, 100)) + "\n";
        return text;
    }
    std::string text;
    for (int row = 0; row < asset.Rows(); ++row) text += LineOf(asset, row);
    return text;
}

std::string BalanceSheet::PackagedBytes(const DataAsset& asset, const Scrambler& scrambler)
{
    return scrambler.Bytes(std::string_view(PlainText(asset)));
}

std::string BalanceSheet::PackagedFile(const DataAsset& asset)
{
    return asset.Path() + std::string(DataUtil::kAssetFileEnding);
}
