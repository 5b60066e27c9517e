#pragma once
#include <string>

// A fixed grid of texts: row 0 holds "id" and the language codes, column 0
// the row's id as text, every other cell one text in one language.
class ITextTable {
public:
    virtual ~ITextTable() = default;

    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    // Only for a row and column inside the grid (see Contains).
    virtual const std::string& Cell(int row, int column) const = 0;

    bool Contains(int row, int column) const {
        return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
    }
};
