/*
 * Stores cell texts as offset and length into one growing buffer. Offsets stay right when Keep
 * makes the buffer reallocate, but a view returned by Get can then dangle and must not be held
 * across Keep, Set or Clear.
 */
#include "game/app/DataGrid.h"

DataGrid::DataGrid(std::initializer_list<int> dimensions) : m_dims(dimensions)
{
    m_rows = 1;
    // Dimensions {2, 3, 4} give 2 * 3 = 6 rows of 4 columns.
    for (std::size_t d = 0; d + 1 < m_dims.size(); ++d) m_rows *= m_dims[d];
    m_columns = m_dims.back();
}

int DataGrid::CellIndex(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return -1;
    return row * m_columns + column;
}

std::string_view DataGrid::Get(int row, int column) const
{
    int index = CellIndex(row, column);
    if (index < 0 || m_cells.empty()) return {};
    const Span& s = m_cells[index];
    return std::string_view(m_buffer).substr(s.begin, s.length);
}

std::string_view DataGrid::Get(int i, int j, int column) const
{
    // Without the check on j, a j past its dimension would read a row of the next i.
    if (Rank() != 3 || j < 0 || j >= m_dims[1]) return {};
    return Get(i * m_dims[1] + j, column);
}

void DataGrid::Clear()
{
    m_cells.clear();
    m_buffer.clear();
}

std::uint32_t DataGrid::Keep(std::string_view text)
{
    auto begin = static_cast<std::uint32_t>(m_buffer.size());
    m_buffer.append(text);
    return begin;
}

void DataGrid::SetSpan(int row, int column, std::uint32_t begin, std::uint32_t length)
{
    int index = CellIndex(row, column);
    if (index < 0) return;
    if (m_cells.empty()) m_cells.resize(static_cast<std::size_t>(m_rows) * m_columns);
    m_cells[index] = Span{begin, length};
}

void DataGrid::Set(int row, int column, std::string_view text)
{
    SetSpan(row, column, Keep(text), static_cast<std::uint32_t>(text.size()));
}
