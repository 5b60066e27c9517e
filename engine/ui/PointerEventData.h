#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One pointer event as handlers see it; positions in canvas units.
struct PointerEventData {
    Vec2 position;      // where the pointer is now
    Vec2 pressPosition; // where the press began
    Vec2 delta;         // movement since the previous drag event
    bool dragging = false;
    GameObject* pressTarget = nullptr; // the object whose graphic was hit at the press
};

} // namespace engine
