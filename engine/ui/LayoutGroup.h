#pragma once
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

// Places its active children inside its own rectangle, less the padding;
// where they need less room than there is, `childAlignment` says where the
// block of them sits. Children that ignore layout (LayoutElement) are left
// alone. Positions are worked out from the top-left corner, as they read.
class LayoutGroup : public LayoutController {
public:
    Phase phase() const override { return Phase::PlaceChildren; }

    const RectOffset& padding() const { return m_padding; }
    void SetPadding(RectOffset p) { m_padding = p; }
    TextAnchor childAlignment() const { return m_alignment; }
    void SetChildAlignment(TextAnchor a) { m_alignment = a; }

    // What the group asks for along an axis to hold its children (0 x, 1 y).
    virtual LayoutSizes SizesAlong(int axis) const = 0;

protected:
    const std::vector<GameObject*>& Children() const;
    float Padding(int axis) const { return axis == 0 ? m_padding.horizontal() : m_padding.vertical(); }
    float Size(int axis) const;
    // 0, 0.5 or 1: where the alignment puts spare room's start along the axis.
    float AlignmentOnAxis(int axis) const;
    // Where a block needing `required` (padding excluded) starts along the axis.
    float StartOffset(int axis, float required) const;
    // Moves a child to `pos` from this rectangle's left (x) or top (y) edge,
    // and sizes it along the axis unless `size` is negative.
    void SetChildAlongAxis(GameObject* child, int axis, float pos, float size = -1) const;

private:
    RectOffset m_padding;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    mutable std::vector<GameObject*> m_children;
};

} // namespace engine
