#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The running mall's pictures: the store rooms "Images/game/bg<building>/img_floor<n>", the
// roofs "Images/game/img_room_top" (+ "_ice", "_fire"), the boards, slabs and barrier of a
// floor ("mall_board", "mall_floor_slab", "mall_barrier"), the shaft, car and its fill
// ("mall_shaft", "mall_car", "mall_car_fill"), the cash piles "mall_cash_pile" (+ "_ice",
// "_fire"), "mall_warehouse", "mall_counter", the figures ("mall_clerk", "mall_porter",
// "mall_cleaner", "mall_operator", "mall_manager_1" to "_6"), the boost icons
// "mall_boost_<type>", the gifts "mall_gift_<n>", "mall_arrow", "mall_slot", "mall_fireworks",
// "mall_snow", "mall_fire", "mall_decor" and the road and ground floors "mall_road_<mall>" and
// "mall_ground_<mall>".
class StationPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
    // A standing figure in a shirt colour.
    static void Figure(engine::PixelCanvas& c, engine::Color shirt, bool cap);
    static void Room(engine::PixelCanvas& c, int building);
};
