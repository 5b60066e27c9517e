/*
 * Reads cells of a balance grid as amounts and keeps each parsed value with the text it came from,
 * one Entry per cell in a list per grid. A read fetches the cell's text first and parses only when
 * the kept text differs, so a changed cell corrects itself at its next read. The three-index read
 * reduces to the row and column one.
 */
#include "game/mall/simulation/GridAmounts.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "game/app/DataGrid.h"

namespace {

struct Entry {
    static constexpr std::size_t kText = 15;
    char text[kText] = {};
    unsigned char length = 0;
    bool set = false;
    BigNum value;

    bool Holds(std::string_view t) const {
        return set && t.size() == length && std::memcmp(text, t.data(), length) == 0;
    }
    // Text over 15 characters leaves the entry unset: Holds then fails and the cell is parsed at
    // each read. The value is kept either way, because Cell returns it from the entry.
    void Keep(std::string_view t, const BigNum& v) {
        set = t.size() <= kText;
        length = static_cast<unsigned char>(set ? t.size() : 0);
        if (set) std::memcpy(text, t.data(), length);
        value = v;
    }
};

std::vector<Entry>& EntriesOf(const DataGrid& grid) {
    static std::unordered_map<const DataGrid*, std::vector<Entry>> cache;
    // Searches read two or three grids many times in a row.
    struct Recent {
        const DataGrid* grid = nullptr;
        std::vector<Entry>* entries = nullptr;
    };
    static std::array<Recent, 4> recent;
    static std::size_t next = 0;
    for (const Recent& r : recent)
        if (r.grid == &grid) return *r.entries;
    // Rehashing an unordered_map does not move its elements, so the pointers in recent outlast
    // later insertions.
    std::vector<Entry>& entries = cache[&grid];
    const std::size_t cells = static_cast<std::size_t>(grid.Rows()) * static_cast<std::size_t>(grid.Columns());
    if (entries.size() != cells) entries.assign(cells, Entry{});
    recent[next] = {&grid, &entries};
    next = (next + 1) % recent.size();
    return entries;
}

} // namespace

BigNum GridAmounts::Cell(const DataGrid& grid, int row, int column, std::string_view context) {
    const std::string_view text = grid.Get(row, column);
    // Outside the grid the index below would hit another row's entry or none, so the cache is
    // bypassed.
    if (row < 0 || row >= grid.Rows() || column < 0 || column >= grid.Columns())
        return BigNum::Parse(text, context);
    Entry& e = EntriesOf(grid)[static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.Columns()) +
                               static_cast<std::size_t>(column)];
    if (!e.Holds(text)) e.Keep(text, BigNum::Parse(text, context));
    return e.value;
}

BigNum GridAmounts::Cell(const DataGrid& grid, int i, int j, int column, std::string_view context) {
    // A j past its dimension would run into the next i's rows. With Dimension(1) = 30, i = 2 and j
    // = 5 read row 65; i itself is covered by the row check of the other Cell.
    if (grid.Rank() != 3 || j < 0 || j >= grid.Dimension(1)) return BigNum::Parse({}, context);
    return Cell(grid, i * grid.Dimension(1) + j, column, context);
}
