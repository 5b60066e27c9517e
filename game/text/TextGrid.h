#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/ITextTable.h"

// A text table held as a row-major grid of strings. Its header row and id
// column are written at construction; the texts are filled row by row.
class TextGrid final : public ITextTable {
public:
    // Row r (from 1) holds the text with id firstId + r - 1.
    TextGrid(int rows, int columns, int firstId);

    int RowCount() const override { return m_rows; }
    int ColumnCount() const override { return m_columns; }
    const std::string& Cell(int row, int column) const override;

    // The texts of `id` from the English column on. Languages not given
    // repeat the English text until their translation is filled in.
    void SetTexts(int id, std::initializer_list<std::string_view> texts);
    void SetTexts(int id, std::span<const std::string_view> texts);

private:
    std::string& At(int row, int column);

    int m_rows;
    int m_columns;
    int m_firstId;
    std::vector<std::string> m_cells;
};
