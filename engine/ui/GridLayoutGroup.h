#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, `spacing` apart, filled row by row
// (horizontal start axis) or column by column from the start corner. The
// count of columns (or rows) is fixed by the constraint, or, when flexible,
// is as many as fit in the group's width (height for the vertical axis).
// Every child is sized to the cell.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return m_cell; }
    void SetCellSize(Vec2 s) { m_cell = s; }
    Vec2 spacing() const { return m_spacing; }
    void SetSpacing(Vec2 s) { m_spacing = s; }
    Corner startCorner() const { return m_corner; }
    void SetStartCorner(Corner c) { m_corner = c; }
    Axis startAxis() const { return m_axis; }
    void SetStartAxis(Axis a) { m_axis = a; }
    Constraint constraint() const { return m_constraint; }
    int constraintCount() const { return m_count; }
    // A count below 1 is taken as 1.
    void SetConstraint(Constraint c, int count = 1);

    // Columns and rows the children take up at the group's present size.
    struct Cells {
        int columns = 1, rows = 1;
    };
    Cells CellCounts() const;

    LayoutSizes SizesAlong(int axis) const override;
    void ApplyLayout() override;

private:
    // How many cells fit along an axis of the group's present size.
    int FitAlong(int axis) const;

    Vec2 m_cell{100, 100};
    Vec2 m_spacing{};
    Corner m_corner = Corner::UpperLeft;
    Axis m_axis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_count = 2;
};

} // namespace engine
