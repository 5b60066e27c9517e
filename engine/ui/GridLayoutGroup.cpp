/*
 * Lays children out in equal cells. CellCounts turns the child count and constraint into columns
 * and rows, and ApplyLayout places each child from its index within that block. SizesAlong reports
 * what the grid asks for without placing anything. When flexible, both depend on the group's
 * present size through FitAlong, so the size along the start axis must be settled before the other
 * axis is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Rounds up so that a partly filled line still counts: 7 children at 3 per line give (7 + 2) / 3 =
// 3 lines.
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }

} // namespace

void GridLayoutGroup::SetConstraint(Constraint c, int count) {
    m_constraint = c;
    m_count = std::max(1, count);
}

int GridLayoutGroup::FitAlong(int axis) const {
    const float cell = LayoutUtility::Axis(m_cell.x, m_cell.y, axis);
    const float gap = LayoutUtility::Axis(m_spacing.x, m_spacing.y, axis);
    if (cell + gap <= 0) return INT_MAX;
    // n cells need only n - 1 gaps, so one gap is added to the room: 320 inside the padding with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps float rounding from
    // losing a cell that fits exactly.
    const float room = Size(axis) - Padding(axis) + gap + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / (cell + gap))));
}

GridLayoutGroup::Cells GridLayoutGroup::CellCounts() const {
    const int n = static_cast<int>(Children().size());
    Cells c;
    switch (m_constraint) {
    case Constraint::FixedColumnCount:
        c.columns = m_count;
        c.rows = std::max(1, CeilDiv(n, m_count));
        break;
    case Constraint::FixedRowCount:
        c.rows = m_count;
        c.columns = std::max(1, CeilDiv(n, m_count));
        break;
    case Constraint::Flexible:
        if (m_axis == Axis::Horizontal) {
            c.columns = FitAlong(0);
            c.rows = std::max(1, CeilDiv(n, c.columns));
        } else {
            c.rows = FitAlong(1);
            c.columns = std::max(1, CeilDiv(n, c.rows));
        }
        break;
    }
    // The filled lines, not the room for them, set the block's extent.
    if (m_axis == Axis::Horizontal) c.columns = std::clamp(c.columns, 1, std::max(1, n));
    else c.rows = std::clamp(c.rows, 1, std::max(1, n));
    return c;
}

LayoutSizes GridLayoutGroup::SizesAlong(int axis) const {
    const int n = static_cast<int>(Children().size());
    int minCells = 1, preferredCells = 1;
    // True when the constraint fixes the count on this very axis: columns for axis 0, rows for
    // axis 1. It has no meaning for Flexible, which is handled first.
    const bool fixedHere = (axis == 0) == (m_constraint == Constraint::FixedColumnCount);
    if (m_constraint == Constraint::Flexible) {
        // Across the start axis the lines follow from how many fit along it;
        // along it, a square block is asked for.
        const bool along = (axis == 0) == (m_axis == Axis::Horizontal);
        if (along) {
            // The minimum stays at one cell; 7 children prefer ceil(sqrt(7)) = 3.
            preferredCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        } else {
            // Uses the group's present size on the other axis: 10 children with 4 fitting there
            // need 3 lines here.
            minCells = preferredCells = std::max(1, CeilDiv(n, FitAlong(1 - axis)));
        }
    } else if (fixedHere) {
        minCells = preferredCells = m_count;
    } else {
        minCells = preferredCells = std::max(1, CeilDiv(n, m_count));
    }
    const float cell = LayoutUtility::Axis(m_cell.x, m_cell.y, axis);
    const float gap = LayoutUtility::Axis(m_spacing.x, m_spacing.y, axis);
    const float pad = Padding(axis);
    // Each cell brings a gap and the last one is taken back: 3 cells of 100, gaps of 10 and
    // padding of 20 give 20 + 330 - 10 = 340.
    return {pad + (cell + gap) * static_cast<float>(minCells) - gap,
            pad + (cell + gap) * static_cast<float>(preferredCells) - gap, 0};
}

void GridLayoutGroup::ApplyLayout() {
    const auto& children = Children();
    const Cells cells = CellCounts();
    const int perLine = m_axis == Axis::Horizontal ? cells.columns : cells.rows;
    // The block without padding, which is what StartOffset aligns inside the group.
    const Vec2 required{static_cast<float>(cells.columns) * (m_cell.x + m_spacing.x) - m_spacing.x,
                        static_cast<float>(cells.rows) * (m_cell.y + m_spacing.y) - m_spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = m_corner == Corner::UpperRight || m_corner == Corner::LowerRight;
    const bool fromBottom = m_corner == Corner::LowerLeft || m_corner == Corner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        const int k = static_cast<int>(i);
        // With 3 per line on the horizontal axis, child 4 lands in column 1, row 1; the vertical
        // axis swaps the two roles.
        int col = m_axis == Axis::Horizontal ? k % perLine : k / perLine;
        int row = m_axis == Axis::Horizontal ? k / perLine : k % perLine;
        // Mirrors the position within the block, so with 3 columns column 0 becomes column 2; the
        // fill order itself is unchanged.
        if (fromRight) col = cells.columns - 1 - col;
        if (fromBottom) row = cells.rows - 1 - row;
        SetChildAlongAxis(children[i], 0, start.x + (m_cell.x + m_spacing.x) * static_cast<float>(col), m_cell.x);
        SetChildAlongAxis(children[i], 1, start.y + (m_cell.y + m_spacing.y) * static_cast<float>(row), m_cell.y);
    }
}

} // namespace engine
