#include "engine/render/AtlasAllocator.h"

namespace engine {

int AtlasAllocator::CellFor(int width, int height) {
    const int need = (width > height ? width : height) + 2 * kBorder;
    if (width <= 0 || height <= 0 || need > kMaxCell) return 0;
    int cell = kMinCell;
    while (cell < need) cell *= 2;
    return cell;
}

int AtlasAllocator::PageSizeFor(int cell) { return cell * kCellsPerRow > kMaxPage ? kMaxPage : cell * kCellsPerRow; }

AtlasAllocator::Slot AtlasAllocator::Allocate(int width, int height) {
    const int cell = CellFor(width, height);
    if (cell == 0) return {};
    std::size_t index = 0;
    for (; index < m_pages.size(); ++index)
        if (m_pages[index].cell == cell && !m_pages[index].freeCells.empty()) break;
    if (index == m_pages.size()) {
        Page page;
        page.cell = cell;
        const int perRow = PageSizeFor(cell) / cell, count = perRow * perRow;
        // Handed out from the back: cell 0 (top-left) first.
        page.freeCells.reserve(static_cast<std::size_t>(count));
        for (int i = count - 1; i >= 0; --i) page.freeCells.push_back(i);
        m_pages.push_back(std::move(page));
    }
    Page& page = m_pages[index];
    const int c = page.freeCells.back();
    page.freeCells.pop_back();
    ++page.used;
    const int perRow = PageSizeFor(cell) / cell;
    return Slot{static_cast<int>(index), (c % perRow) * cell + kBorder, (c / perRow) * cell + kBorder, cell};
}

void AtlasAllocator::Free(const Slot& slot) {
    if (!slot.valid() || slot.page >= pages()) return;
    Page& page = m_pages[static_cast<std::size_t>(slot.page)];
    const int perRow = PageSizeFor(page.cell) / page.cell;
    page.freeCells.push_back(((slot.y - kBorder) / page.cell) * perRow + (slot.x - kBorder) / page.cell);
    --page.used;
}

void AtlasAllocator::Clear() { m_pages.clear(); }

} // namespace engine
