#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), `spacing`
// apart. Along each axis the group either controls the children's size
// (from their LayoutElement: min when short of room, preferred when there
// is room, and flexible shares of what is left) or leaves it as it is; with
// force-expand every child also takes an equal share of the spare room (its
// own size if controlled, else its slot, where it sits by the alignment).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float s) { m_spacing = s; }
    bool childControlWidth() const { return m_control[0]; }
    bool childControlHeight() const { return m_control[1]; }
    void SetChildControlSize(bool width, bool height) { m_control[0] = width, m_control[1] = height; }
    bool childForceExpandWidth() const { return m_expand[0]; }
    bool childForceExpandHeight() const { return m_expand[1]; }
    void SetChildForceExpand(bool width, bool height) { m_expand[0] = width, m_expand[1] = height; }

    LayoutSizes SizesAlong(int axis) const override;
    void ApplyLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    bool IsMainAxis(int axis) const { return (axis == 1) == m_vertical; }
    LayoutSizes ChildSizes(const GameObject& child, int axis) const;
    void PlaceAcross(int axis) const;
    void PlaceAlong(int axis) const;

    bool m_vertical;
    float m_spacing = 0;
    bool m_control[2] = {true, true};
    bool m_expand[2] = {true, true};
};

} // namespace engine
