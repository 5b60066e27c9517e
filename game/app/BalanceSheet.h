#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/app/DataAsset.h"

class Scrambler;

// The balance grids as the text assets hold them before scrambling, built from BalanceFormulas.
// tools/gridgen writes these out; the data loader takes a cell from here when its asset cannot
// give it (missing, cut short, or a text that is not an amount).
//
// Line forms (tab-separated, each line ended by a line feed):
//   floors      "<level+1> price capacity workingSpeed walkingSpeed clerks <empty>"
//   elevator    "<level+1> cost loadingSpeed movementSpeed load <empty>"
//   warehouse   "<level+1> cost walkingSpeed loadingSpeed load porters <empty>"
//   open        "next10 next100" (summed prices from the row's level, cut at the top level)
//   managers    "price <row+1>"
class BalanceSheet {
public:
    // Amounts keep six significant digits, far inside a float's seven, so sums over the texts
    // stay true to what the game reads.
    static constexpr int kSignificantDigits = 6;

    // The whole asset, lines in row order.
    static std::string PlainText(const DataAsset& asset);
    // The asset as packaged: its plain text through the scrambler's byte form.
    static std::string PackagedBytes(const DataAsset& asset, const Scrambler& scrambler);
    // Where it is packaged, relative to an asset root: "DataEn/7_open.bytes".
    static std::string PackagedFile(const DataAsset& asset);
    // The cells of one row that the game reads (DataAsset::UsedColumns of them).
    static std::vector<std::string> RowCells(const DataAsset& asset, int row);
    static std::string CellText(const DataAsset& asset, int row, int column);

    // "478.123", "1.17732K", "3.76055bg": the value to kSignificantDigits, as an amount text.
    static std::string AmountText(double value);
    // As AmountText, but a whole number while it is below 1000 (capacities, loads, counts).
    static std::string WholeAmountText(double value);
    // The value of an amount text as a double (no float rounding); 0 if it is none.
    static double AmountValue(std::string_view text);

private:
    static std::string LineOf(const DataAsset& asset, int row);
    static std::string FloorCell(int floor, int level, int column);
    static std::string OpenCell(int floor, int level, int column);
    static std::string ElevatorCell(int level, int column);
    static std::string WarehouseCell(int level, int column);
};
