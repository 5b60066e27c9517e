#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The mascot beside the board, a round yellow chick, one sprite per pose:
// "mascot_normal", "mascot_happy", "mascot_sad", "mascot_scared", "mascot_sleep", "mascot_point".
class MascotPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
    static void Draw(engine::PixelCanvas& c, std::string_view pose);
};
