#pragma once
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class UIBehaviour;

// One graphic to draw, with everything its ancestors contribute.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    Affine2 world;        // local rect -> canvas units (press offset included)
    Rect clip;            // canvas units; meaningful when `clipped`
    bool clipped = false;
    bool visible = true;  // false for a mask's hidden own graphic (still hit by taps)
    bool raycast = true;  // false under a group that lets taps through
    Color tint{1, 1, 1, 1}; // multiplies the graphic's colour (alpha: the groups' fade)
    int mask = -1;          // innermost turned mask over it (UIDrawList::maskShapes), -1 none
};

// A mask turned against the canvas: `clip` holds only its bounding
// rectangle, so its exact shape is kept to test taps against and for a
// renderer to cut geometry to. Masks nest through `outer`.
struct UIMaskShape {
    Affine2 world; // mask's local rect -> canvas units
    Rect local;
    int outer = -1;
    bool Contains(Vec2 canvasPoint) const;
};

// The graphics of the loaded scenes in draw order: canvases by sorting
// layer, then sortingOrder, then tree order; inside a canvas, depth first in
// sibling order. The renderer draws this list front to back and the event
// system hits it back to front, so a tap lands on what is drawn on top.
//
// Pointers in the list are valid until the end of the frame it was built in.
// Building reuses its buffers: a steady frame allocates nothing.
class UIDrawList {
public:
    void Build();
    const std::vector<UIDrawItem>& items() const { return m_items; }
    // The top-most raycast target under the point, or null.
    const UIDrawItem* RaycastTop(Vec2 canvasPoint) const;
    // Objects walked by the last Build (active ones).
    size_t visitedObjects() const { return m_visited; }

    bool Hits(const UIDrawItem& item, Vec2 canvasPoint) const;
    const std::vector<UIMaskShape>& maskShapes() const { return m_masks; }

private:
    struct Group {
        int layer = 0, order = 0, seq = 0;
        std::vector<UIDrawItem> items;
    };
    struct Walk {
        int group;
        Rect clip;
        bool clipped;
        Color tint;
        bool insideCanvas;
        bool raycast;
        int mask;
    };
    void VisitList(const std::vector<std::shared_ptr<GameObject>>& list, const Affine2& parent, const Walk& w);
    void Visit(GameObject* obj, const Affine2& parent, Walk w);
    int NewGroup(int layer, int order);
    // One item, or one per live particle for an emitter.
    static void AddGraphic(std::vector<UIDrawItem>& items, Graphic* g, const Affine2& world, const Walk& w,
                           bool visible);
    static void ApplyGroup(const CanvasGroup& g, Walk& w);
    UIBehaviour* AsUI(Component* c);

    std::vector<Group> m_groups;
    size_t m_groupCount = 0;
    std::vector<int> m_order;
    std::vector<UIDrawItem> m_items;
    std::vector<UIMaskShape> m_masks;
    size_t m_visited = 0;
    std::unordered_map<const std::type_info*, bool> m_isUI;
};

} // namespace engine
