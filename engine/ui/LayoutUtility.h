#pragma once
#include <vector>

namespace engine {

class GameObject;

// The sizes a layout asks of one object along one axis (0 x, 1 y).
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Reads what an object asks for: its LayoutElement's values where set, else
// what its own layout group needs for its children, else nothing.
class LayoutUtility {
public:
    static LayoutSizes Of(const GameObject& go, int axis);
    // Whether a group lays this child out (active, not ignoring layout).
    static bool TakesPart(const GameObject& child);
    // The children a group on `parent` lays out, in sibling order.
    static void ChildrenOf(const GameObject& parent, std::vector<GameObject*>& out);
    static float Axis(float x, float y, int axis) { return axis == 0 ? x : y; }
};

} // namespace engine
