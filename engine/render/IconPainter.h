#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

class SpriteRegistry;

// Simple filled glyphs with an outline, designed on a 64-unit square and
// centred in whatever rect they are drawn at: "icon_coin", "icon_gem",
// "icon_gem_blue", "icon_cash", "icon_heart", "icon_star", "icon_star_off",
// "icon_lock", "icon_gear", "icon_clock", "icon_close", "icon_plus", "icon_check".
class IconPainter {
public:
    static void Register(SpriteRegistry& registry);

    static void Coin(PixelCanvas& c);
    static void Gem(PixelCanvas& c, Color body);
    static void Cash(PixelCanvas& c);
    static void Heart(PixelCanvas& c);
    static void Star(PixelCanvas& c, bool earned);
    static void Lock(PixelCanvas& c);
    static void Gear(PixelCanvas& c);
    static void Clock(PixelCanvas& c);
    static void Close(PixelCanvas& c);
    static void Plus(PixelCanvas& c);
    static void Check(PixelCanvas& c);
};

} // namespace engine
