#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A fixed-size grid of text cells, indexed in the order of its dimensions ([floor, level, column]
// or [level, column]); a cell that was never set reads as an empty text. The texts live in one
// buffer, so filling a grid from an asset keeps the asset's own bytes instead of a string per cell.
// The cells are made at the first write: the grids are static and most screens never fill them.
class DataGrid {
public:
    DataGrid(std::initializer_list<int> dimensions);

    int Dimension(int d) const { return m_dims[d]; }
    int Rank() const { return static_cast<int>(m_dims.size()); }
    // All but the last dimension taken together: the rows of a [floor, level, column] grid are
    // its floor * levels + level.
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    // An index outside the grid reads as an empty text.
    std::string_view Get(int row, int column) const;
    std::string_view Get(int i, int j, int column) const;
    bool Has(int row, int column) const { return !Get(row, column).empty(); }

    // Empties every cell.
    void Clear();
    // Keeps `text` in the grid's buffer; cells can then point into it with SetSpan.
    std::uint32_t Keep(std::string_view text);
    void SetSpan(int row, int column, std::uint32_t begin, std::uint32_t length);
    void Set(int row, int column, std::string_view text);

private:
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
    };

    int CellIndex(int row, int column) const;

    std::vector<int> m_dims;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<Span> m_cells;
    std::string m_buffer;
};
