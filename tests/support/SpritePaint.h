#pragma once
#include <cmath>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteRegistry.h"

namespace qvtest {

// A registered sprite painted into a fresh canvas of the given size.
inline engine::PixelCanvas PaintSprite(std::string_view name, int w, int h, float ppu = 1) {
    engine::PixelCanvas c(w, h);
    engine::SpriteRegistry::Get().Paint(name, c, ppu);
    return c;
}

// Colours equal within `tol` per channel, alpha aside.
inline bool NearColor(engine::Color a, engine::Color b, float tol = 0.06f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

} // namespace qvtest
