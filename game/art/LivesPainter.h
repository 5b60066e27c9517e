#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The two halves of a heart broken along a jagged crack, each on the whole 64-unit design square
// so that laid one over the other they make the whole heart:
//   heart_half_left, heart_half_right
class LivesPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void HalfHeart(engine::PixelCanvas& c, bool left);
};
