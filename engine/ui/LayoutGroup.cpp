/*
 * Turns padding, alignment and distances from the top-left corner into local positions for
 * children, one axis at a time.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<GameObject*>& LayoutGroup::Children() const {
    // Refills one member buffer, so the next call overwrites the list an earlier caller still
    // holds by reference.
    LayoutUtility::ChildrenOf(*gameObject(), m_children);
    return m_children;
}

float LayoutGroup::Size(int axis) const {
    const Vec2 s = transform().size();
    return LayoutUtility::Axis(s.x, s.y, axis);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchor is read as row * 3 + column: 5 is column 2, row 1, giving 1 on x and 0.5 on y.
    const int a = static_cast<int>(m_alignment);
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    // Size 100, padding 10 + 10 and required 60 leave 20; centred, the block starts at 10 + 10 =
    // 20. A negative surplus makes a centred block overflow both ways.
    const float surplus = Size(axis) - (required + Padding(axis));
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(GameObject* child, int axis, float pos, float size) const {
    Transform& t = child->transform();
    Vec2 s = t.size();
    if (size >= 0) {
        (axis == 0 ? s.x : s.y) = size;
        t.SetSize(s);
    }
    const Rect r = transform().LocalRect();
    const Vec2 pivot = t.pivot();
    Vec3 p = t.localPosition();
    if (axis == 0) p.x = r.x + pos + s.x * pivot.x;
    else p.y = r.y + r.h - pos - s.y * (1 - pivot.y);
    t.SetLocalPosition(p);
}

} // namespace engine
