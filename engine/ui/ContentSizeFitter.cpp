/*
 * Replaces the object's size on each constrained axis with the minimum or preferred size
 * LayoutUtility reports; an unconstrained axis keeps its present size, and both are written back
 * together.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::ApplyLayout() {
    Transform& t = transform();
    Vec2 size = t.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == FitMode::Unconstrained) continue;
        const LayoutSizes s = LayoutUtility::Of(*gameObject(), axis);
        (axis == 0 ? size.x : size.y) = m_fit[axis] == FitMode::MinSize ? s.min : s.preferred;
    }
    t.SetSize(size);
}

} // namespace engine
