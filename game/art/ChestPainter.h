#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The card side's chests and their reward cards, on the 64-unit icon square: "chest_blue"
// (a level chest), "chest_purple" (the star chest) and "chest_gold" (the treasure box), each
// also open ("chest_blue_open", ...) with its lid thrown back and light rising; the reward
// card "chest_card"; and the ladder's step plates "sky_step" and "sky_step_active".
class ChestPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
    static void Chest(engine::PixelCanvas& c, engine::Color body, bool open);
};
