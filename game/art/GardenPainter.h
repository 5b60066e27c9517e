#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The farm garden, drawn on the 64-unit design square:
//   garden_flower_<kind>_<stage>   a flower of kind 1 to 7 in growth stage 1 (seed) to 7 (bloom)
//   garden_cattle_<1|2>, garden_sheep_<1|2>, garden_chicken_<1|2>   young, then grown
//   garden_notready   the covered pen of an animal slot that is not ready yet
//   farm_pick, farm_shovel, farm_sickle, farm_seed   the farm's tools and its seed bag
//   garden_shelf, garden_lock, garden_ground, garden_backdrop, garden_point, garden_check
class GardenPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Flower(engine::PixelCanvas& c, int kind, int stage);
    static void Animal(engine::PixelCanvas& c, std::string_view animal, bool grown);
    static void Tool(engine::PixelCanvas& c, std::string_view tool);
};
