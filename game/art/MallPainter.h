#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The mall screen's pictures: the cash of each cash type ("Images/game/img_cash_normal",
// "_blue", "_red" and the big "Images/game/img_big_cash..."), the HUD pill "hud_pill", the
// mall icons ("icon_boost", "icon_video", "icon_calendar", "icon_arrow_up",
// "icon_arrow_down", "icon_home", "icon_disco"), the building-map tiles
// "map_tile_<cash type>_<building>", the island lock "island_lock" and the disco gauge's
// handles "disco_handle_0" to "_2".
class MallPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
    // A banknote of the cash type's colour; the big one is a stack of three.
    static void Cash(engine::PixelCanvas& c, int cashType, bool big);
    static void HudPill(engine::PixelCanvas& c, float pixelsPerUnit);
    static void MapTile(engine::PixelCanvas& c, int cashType, int building);
    static void Icon(engine::PixelCanvas& c, std::string_view name);
    // The colour the pictures of a cash type are painted in.
    static engine::Color CashColour(int cashType);
};
