#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The art of the start-up screens and the play views:
//   bg_home      the home view's sky over green hills
//   home_map     the winding level path with its stops
//   bottom_bar   the plate under the home view's buttons (sliced)
//   icon_map, icon_shop   the map and store buttons' glyphs
//   curtain      the cover drawn during a view or scene switch
//   logo         the fan of cards on the loading screen
//   ribbon       a title banner with folded ends
//   finish_glow  rays of light behind the finish view's banner
class ViewPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Home(engine::PixelCanvas& c);
    static void HomeMap(engine::PixelCanvas& c, float ppu);
    static void BottomBar(engine::PixelCanvas& c, float ppu);
    static void MapIcon(engine::PixelCanvas& c);
    static void ShopIcon(engine::PixelCanvas& c);
    static void Curtain(engine::PixelCanvas& c);
    static void Logo(engine::PixelCanvas& c);
    static void Ribbon(engine::PixelCanvas& c, float ppu);
    static void Glow(engine::PixelCanvas& c);
};
