#pragma once
#include <optional>
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// What an obstacle lays over a card, on the card's own 112 x 158 body (transparent
// elsewhere, so the face shows through where the obstacle leaves it):
//   obstacle_bandage                       a beige strip across the card
//   obstacle_moss_green|red                blotches along the card's foot
//   obstacle_vine_green|red                a chain across the card
//   obstacle_leaves_<n>                    leaves over the face and a badge with n (1..99)
//   obstacle_key, obstacle_key_red         a key badge in the top-right corner
//   obstacle_letter, obstacle_letter_red   a letter tile over the whole face
//   obstacle_triangle_upper|lower          the upper-left / lower-right half of a card
//   obstacle_suit_<h|d|s|c>                a dashed outline of the suit to fill
//   guide_hand                             the tutorial's pointing hand (64-unit square)
class ObstaclePainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    // "obstacle_leaves_3" -> 3; nothing for a name that is not a leaves count.
    static std::optional<int> ParseLeaves(std::string_view name);

    static void Bandage(engine::PixelCanvas& c);
    static void Moss(engine::PixelCanvas& c, bool red);
    static void Vine(engine::PixelCanvas& c, bool red);
    static void Leaves(engine::PixelCanvas& c, int count);
    static void Key(engine::PixelCanvas& c, bool red);
    static void Letter(engine::PixelCanvas& c, bool red);
    static void Triangle(engine::PixelCanvas& c, bool upper);
    static void SuitOutline(engine::PixelCanvas& c, char suit);
    static void Hand(engine::PixelCanvas& c);
};
