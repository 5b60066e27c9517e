#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class BoosterButton;

// The parts of a booster button in the game's look, shared by the play panel's and the level
// screen's: the slot that takes the tap, the icon, the count badge, the price tag, the
// unlimited-time tag, the selection tick and the selected mask.
class BoosterButtonTemplate {
public:
    // The booster's icon sprite.
    static const char* Icon(int boosterType);
    // Fills `root` (of `size`) with the parts and wires them into `item`.
    static void AddParts(engine::GameObject* root, BoosterButton& item, engine::Vec2 size);
};
