#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// Full-screen backgrounds: "bg_sky" (home and panels), "bg_felt" (the table).
class BackgroundPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
    // `shownPixel`: how much of the canvas's pixel one pixel on screen is
    // (below 1 for a canvas painted smaller and stretched).
    static void Sky(engine::PixelCanvas& c, float shownPixel = 1.0f);
    static void Felt(engine::PixelCanvas& c);
};
