#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The level map:
//   map_page             one page of the meadow with the winding road (720 x 2048)
//   level_button_open    an open level's stop, level_button_won a won one's,
//   level_button_locked  a locked one with its padlock
//   map_flag             the sign at the last level
class LevelMapPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Page(engine::PixelCanvas& c, float ppu);
    static void Stop(engine::PixelCanvas& c, int look);
    static void Flag(engine::PixelCanvas& c);
};
