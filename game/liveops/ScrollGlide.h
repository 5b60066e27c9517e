#pragma once
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

// A leaderboard's list jumps to where it starts and glides to the player's row; a refresh
// while it still glides starts over instead of two glides pulling against each other.
class ScrollGlide {
public:
    static void Run(const engine::Ref<engine::ScrollRect>& scroll, float from, float to, float seconds);
};
