#pragma once
#include <string>
#include <string_view>

#include "game/app/DataAsset.h"
#include "game/app/DataGrid.h"

// Fills a grid's rows from one balance asset's unscrambled text by the line rules of the data
// assets, and mends what does not fit them: every cell the game reads that the text leaves empty
// or holds as something other than an amount is logged (asset, row, column) and takes its
// built-in value from BalanceSheet, so a damaged asset never turns into a silent wrong amount.
class DataGridReader {
public:
    struct Report {
        int filledLines = 0;   // lines that filled a row
        int extraLines = 0;    // lines with cells beyond the grid's rows (ignored)
        int overlongLines = 0; // lines with more cells than the grid has columns (extras ignored)
        int missingCells = 0;  // cells the game reads that no line reached
        int badCells = 0;      // cells the game reads that are not amounts
        bool Clean() const { return extraLines + overlongLines + missingCells + badCells == 0; }
    };

    // Reads `text` into rows firstRow .. firstRow + asset.Rows() - 1 of `grid`.
    static Report Read(const DataAsset& asset, std::string_view text, DataGrid& grid, int firstRow);
    // For a missing asset: every cell the game reads takes its built-in value.
    static void FillBuiltIn(const DataAsset& asset, DataGrid& grid, int firstRow);

    // A non-negative amount text as BigNum reads it; otherwise false and the reason in *error.
    static bool IsAmountText(std::string_view text, std::string* error = nullptr);

private:
    static void Split(const DataAsset& asset, std::string_view text, std::uint32_t base, DataGrid& grid,
                      int firstRow, Report& report);
    static void Mend(const DataAsset& asset, DataGrid& grid, int firstRow, Report& report);
    static void LogReport(const DataAsset& asset, const Report& report);
};
