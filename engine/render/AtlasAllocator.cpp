/*
 * Hands out cells by first fit: Allocate takes the first page of the right cell kind with room,
 * reusing a freed cell before it touches a fresh one. Free puts the cell's index back on its page,
 * and the page stays even when empty, so page numbers hold until Clear.
 */
#include "engine/render/AtlasAllocator.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// Every other bit of a Z-order index: one coordinate.
int Deinterleave(int v) {
    // Index 6 (binary 110) has column bits 1,0 and row bits 0,1, so it lies at column 2, row 1.
    // Callers shift right by one to get the row.
    int out = 0;
    for (int bit = 0; (v >> (2 * bit)) != 0; ++bit) out |= ((v >> (2 * bit)) & 1) << bit;
    return out;
}

} // namespace

AtlasAllocator::Cell AtlasAllocator::CellFor(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    auto side = [](int need) {
        int cell = kMinCell;
        while (cell < need) cell *= 2;
        return cell;
    };
    // The border counts towards the size: 30 x 10 needs 32 x 12 and gets a 32 x 16 cell, while a
    // width of 31 already needs 64. The largest side that fits is 254.
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    if (w > kMaxCell || h > kMaxCell) return {};
    return {side(w), side(h)};
}

int AtlasAllocator::CellsPerPage(Cell cell) {
    const int side = kMaxPage / std::max(cell.width, cell.height);
    return side * side;
}

AtlasAllocator::Extent AtlasAllocator::extent(int page) const {
    const Page& p = m_pages[static_cast<std::size_t>(page)];
    return {std::max(p.columns, 1) * p.cell.width, std::max(p.rows, 1) * p.cell.height};
}

AtlasAllocator::Slot AtlasAllocator::Allocate(int width, int height) {
    const Cell cell = CellFor(width, height);
    if (!cell.valid()) return {};
    std::size_t index = 0;
    for (; index < m_pages.size(); ++index) {
        const Page& p = m_pages[index];
        if (p.cell == cell && (!p.freeCells.empty() || p.next < CellsPerPage(cell))) break;
    }
    if (index == m_pages.size()) m_pages.push_back(Page{cell, 0, 0, 0, 0, {}});
    Page& page = m_pages[index];
    int c;
    if (!page.freeCells.empty()) {
        c = page.freeCells.back();
        page.freeCells.pop_back();
    } else {
        c = page.next++;
        // Only fresh cells can widen the extent, as a reused one already lies inside it.
        page.columns = std::max(page.columns, Deinterleave(c) + 1);
        page.rows = std::max(page.rows, Deinterleave(c >> 1) + 1);
    }
    ++page.used;
    return Slot{static_cast<int>(index),
                Deinterleave(c) * cell.width + kBorder,
                Deinterleave(c >> 1) * cell.height + kBorder,
                cell.width,
                cell.height,
                c};
}

void AtlasAllocator::Free(const Slot& slot) {
    if (!slot.valid() || slot.page >= pages()) return;
    Page& page = m_pages[static_cast<std::size_t>(slot.page)];
    // Kept largest first, so the lowest freed cell is handed out next.
    page.freeCells.insert(std::upper_bound(page.freeCells.begin(), page.freeCells.end(), slot.index, std::greater<int>()),
                          slot.index);
    --page.used;
}

void AtlasAllocator::Clear() { m_pages.clear(); }

} // namespace engine
