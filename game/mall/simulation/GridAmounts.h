#pragma once
#include <string_view>

#include "game/app/BigNum.h"

class DataGrid;

// Cells of the balance grids read as amounts, parsed once: the stations ask for the same
// cells every frame and every wallet change. A cell whose text changed since (a grid read
// again) is parsed afresh.
class GridAmounts {
public:
    static BigNum Cell(const DataGrid& grid, int row, int column, std::string_view context);
    static BigNum Cell(const DataGrid& grid, int i, int j, int column, std::string_view context);
};
