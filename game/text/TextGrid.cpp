/*
 * Stores the grid as one flat vector, row after row, so a cell sits at row * columns + column. The
 * constructor writes row 0 and column 0; SetTexts then fills one row at a time and leaves both
 * alone.
 */
#include "game/text/TextGrid.h"

#include <string>

#include "engine/core/Log.h"
#include "game/text/LanguageCodes.h"

TextGrid::TextGrid(int rows, int columns, int firstId)
    : m_rows(rows), m_columns(columns), m_firstId(firstId),
      m_cells(static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
    for (int c = 0; c < columns; ++c) At(0, c) = std::string(LanguageCodes::Code(c));
    for (int r = 1; r < rows; ++r) At(r, 0) = std::to_string(firstId + r - 1);
}

const std::string& TextGrid::Cell(int row, int column) const {
    return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)];
}

std::string& TextGrid::At(int row, int column) {
    return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)];
}

void TextGrid::SetTexts(int id, std::initializer_list<std::string_view> texts) {
    SetTexts(id, std::span<const std::string_view>(texts.begin(), texts.size()));
}

void TextGrid::SetTexts(int id, std::span<const std::string_view> texts) {
    // With firstId 251, id 375 goes to row 125.
    const int row = id - m_firstId + 1;
    // An empty list is refused because the padding below needs a first text; a list longer than
    // the language columns is refused whole, not cut.
    if (row < 1 || row >= m_rows || texts.size() == 0 || texts.size() >= static_cast<size_t>(m_columns)) {
        engine::Log::Error("TextGrid: no room for the texts of id " + std::to_string(id));
        return;
    }
    int column = 1;
    for (std::string_view t : texts) At(row, column++) = std::string(t);
    for (; column < m_columns; ++column) At(row, column) = At(row, 1);
}
