#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class ScrollLevelMap;

// Builds the home view's level map: a masked scroll view over three meadow pages with their
// level buttons, the player's avatar, the sign at the last level and the star chest the won
// stars fly to.
class ScrollLevelMapTemplate {
public:
    static constexpr engine::Vec2 kButtonSize{100, 100};

    // The map over `view`, between its top edge and its button bar.
    static ScrollLevelMap* Build(engine::GameObject* view);
    // The flying star and its trail.
    static void RegisterEffects();
};
