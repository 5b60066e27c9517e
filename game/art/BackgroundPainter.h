#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// Full-screen backgrounds: "bg_sky" (home and panels), "bg_felt" (the table).
class BackgroundPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
    static void Sky(engine::PixelCanvas& c);
    static void Felt(engine::PixelCanvas& c);
};
