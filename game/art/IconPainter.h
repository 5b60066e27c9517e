#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// Simple filled glyphs with an outline, designed on a 64-unit square and
// centred in whatever rect they are drawn at: "icon_coin", "icon_gem",
// "icon_gem_blue", "icon_cash", "icon_heart", "icon_star", "icon_star_off",
// "icon_lock", "icon_gear", "icon_clock", "icon_close", "icon_plus", "icon_check".
class IconPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Coin(engine::PixelCanvas& c);
    static void Gem(engine::PixelCanvas& c, engine::Color body);
    static void Cash(engine::PixelCanvas& c);
    static void Heart(engine::PixelCanvas& c);
    static void Star(engine::PixelCanvas& c, bool earned);
    static void Lock(engine::PixelCanvas& c);
    static void Gear(engine::PixelCanvas& c);
    static void Clock(engine::PixelCanvas& c);
    static void Close(engine::PixelCanvas& c);
    static void Plus(engine::PixelCanvas& c);
    static void Check(engine::PixelCanvas& c);
};
