#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The look of a held button: its subtree darkens 12 % and moves down 3 units
// while pressed. Kept apart from the transform and colours so a running tween
// on either is not disturbed.
class PressVisual {
public:
    static constexpr float kDarken = 0.12f;
    static constexpr Vec2 kOffset{0.0f, -3.0f};

    static void Press(GameObject* obj);
    static void Release(GameObject* obj);
    static bool IsPressed(const GameObject* obj);
    // Cheap check for the draw walk: nothing is pressed.
    static bool Any();
    static void Reset();
};

} // namespace engine
