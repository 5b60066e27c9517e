/*
 * Measures and places children in a row or column. ChildSizes gives the sizes for one child, and
 * both SizesAlong and the two placing methods use it, so the totals match the slots handed out.
 * Sizes add up along the main axis, while the largest child decides across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const GameObject& child, int axis) const {
    LayoutSizes s;
    // An uncontrolled child counts with its present size as both minimum and preferred, so it
    // cannot be squeezed.
    if (m_control[axis]) {
        s = LayoutUtility::Of(child, axis);
    } else {
        const Vec2 size = child.transform().size();
        s.min = s.preferred = LayoutUtility::Axis(size.x, size.y, axis);
    }
    if (m_expand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesAlong(int axis) const {
    const float pad = Padding(axis);
    LayoutSizes total{pad, pad, 0};
    const auto& children = Children();
    const bool main = IsMainAxis(axis);
    for (const GameObject* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (main) {
            total.min += s.min + m_spacing;
            total.preferred += s.preferred + m_spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // Each child added a spacing, but there is one gap fewer than children: sizes 100 and 50,
    // spacing 10 and padding 20 give 20 + 110 + 60 - 10 = 180.
    if (main && !children.empty()) {
        total.min -= m_spacing;
        total.preferred -= m_spacing;
    }
    // Keeps preferred from falling below minimum, so PlaceAlong never interpolates over a negative
    // range.
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    for (int axis = 0; axis < 2; ++axis) {
        if (IsMainAxis(axis)) PlaceAlong(axis);
        else PlaceAcross(axis);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) const {
    const float size = Size(axis), inner = size - Padding(axis), align = AlignmentOnAxis(axis);
    for (GameObject* child : Children()) {
        const LayoutSizes s = ChildSizes(*child, axis);
        // With 200 inside the padding, a child with minimum 50 and preferred 120 gets 120, or the
        // full 200 if it is flexible.
        const float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
        const float start = StartOffset(axis, space);
        if (m_control[axis]) {
            SetChildAlongAxis(child, axis, start, space);
        } else {
            const Vec2 own = child->transform().size();
            SetChildAlongAxis(child, axis, start + (space - LayoutUtility::Axis(own.x, own.y, axis)) * align);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) const {
    const float size = Size(axis), align = AlignmentOnAxis(axis);
    const LayoutSizes total = SizesAlong(axis);
    float pos = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block moves by the alignment instead;
        // StartOffset takes the content size without padding.
        if (total.flexible == 0) pos = StartOffset(axis, total.preferred - Padding(axis));
        else perFlexible = surplus / total.flexible;
    }
    // Short of room, each child gives up the same share of its preferred
    // size over its minimum.
    float towardsPreferred = 1;
    // Equal totals would divide by zero, so the factor stays 1. With size 250, minimum 200 and
    // preferred 300 it is 0.5, and a child of 40 to 100 gets 70. Below the total minimum it is 0
    // and the children overflow.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (GameObject* child : Children()) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float slot = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        if (m_control[axis]) {
            SetChildAlongAxis(child, axis, pos, slot);
        } else {
            const Vec2 own = child->transform().size();
            SetChildAlongAxis(child, axis, pos + (slot - LayoutUtility::Axis(own.x, own.y, axis)) * align);
        }
        // Steps by the slot, not the child's own size, so uncontrolled children still keep their
        // shares apart.
        pos += slot + m_spacing;
    }
}

} // namespace engine
