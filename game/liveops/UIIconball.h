#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A peg of the jackpot board: lit once the ball has touched it in this drop.
class UIIconball : public engine::Component {
public:
    static constexpr const char* kCollisionSound = "JackpotCollision";

    // Sprites: 0 lit, 1 unlit.
    std::array<std::string, 2> ballStates = {"jackpot_peg_on", "jackpot_peg_off"};
    bool isTrigger = false;
    engine::Ref<engine::Image> image;

    // Lights the peg or puts it out; a change chimes, a repeat does nothing.
    void OnClick(bool lit);
};
