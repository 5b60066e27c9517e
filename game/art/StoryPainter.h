#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The first-run story's pictures, each a rounded square scene:
//   story_farm    the farm by the river on a sunny day
//   story_meteor  a meteorite falling on it out of a dark sky
//   story_help    the farm in ruins, with a sprout of hope in front
class StoryPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Farm(engine::PixelCanvas& c, bool ruined);
    static void Meteor(engine::PixelCanvas& c);
};
