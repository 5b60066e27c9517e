#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Where small sprites go in shared atlas pages: cells by size bucket (each
// side a power of two from kMinCell to kMaxCell, chosen apart, so a flat bar
// takes a flat cell rather than a square one many times its size), one kind
// of cell per page, so freeing a sprite frees its cell for the next of that
// size. A page holds up to kMaxPage pixels a side; cells are handed out
// lowest first in Z order, so the cells in use always lie in a small
// rectangle at the page's corner (extent()) and a page's texture need only
// be as large as that: a screen of a few icons does not hold megabytes. A
// sprite keeps a one-pixel border of its own edge pixels around it, so
// filtering at its edges never reads a neighbour. No pixels here: it only
// hands out places, for a renderer that uploads and for one that only counts.
class AtlasAllocator {
public:
    static constexpr int kMaxPage = 1024;
    static constexpr int kMinCell = 16, kMaxCell = 256;
    static constexpr int kBorder = 1;

    struct Slot {
        int page = -1;    // index into pages(); -1: too big for the atlas
        int x = 0, y = 0; // the sprite's top-left pixel in the page (inside the border)
        int cellWidth = 0, cellHeight = 0;
        int index = 0; // the cell's place in Z order
        bool valid() const { return page >= 0; }
    };
    struct Cell {
        int width = 0, height = 0;
        bool valid() const { return width > 0; }
        bool operator==(const Cell& o) const { return width == o.width && height == o.height; }
    };

    // The cell a sprite of this size needs; invalid when it does not fit one.
    static Cell CellFor(int width, int height);
    // A place for a width x height sprite; invalid when it is too big. A new
    // page is opened when every page of its bucket is full.
    Slot Allocate(int width, int height);
    void Free(const Slot& slot);
    void Clear();

    int pages() const { return static_cast<int>(m_pages.size()); }
    Cell cellOfPage(int page) const { return m_pages[static_cast<std::size_t>(page)].cell; }
    int usedCells(int page) const { return m_pages[static_cast<std::size_t>(page)].used; }
    struct Extent {
        int width = 0, height = 0;
    };
    // The rectangle, in pixels, at the page's corner that holds every cell
    // handed out so far (it never shrinks).
    Extent extent(int page) const;

private:
    struct Page {
        Cell cell;
        int used = 0;
        int next = 0;                // cells [0, next) have been handed out at some time
        int columns = 0, rows = 0;   // of the cells [0, next)
        std::vector<int> freeCells;  // freed ones below `next`, largest first
    };
    // Cells in Z order on a square grid, as many a side as the page holds
    // of the cell's longer side.
    static int CellsPerPage(Cell cell);
    std::vector<Page> m_pages;
};

} // namespace engine
