#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The made-up players' pictures of the leaderboards, 30 of each, told apart by colour and
// shape rather than detail so they read at row size:
//   rank_avatar_<0..29>   a round portrait: backdrop, face, hair
//   rank_frame_<0..29>    a ring around the portrait: colour, and studs or a crown from 10 on
//   rank_medal_<1..3>     the gold, silver and bronze place badges
class RankPainter {
public:
    static constexpr int kAvatars = 30;
    static constexpr int kFrames = 30;

    static void Register(engine::SpriteRegistry& registry);

    static void Avatar(engine::PixelCanvas& c, int index);
    static void Frame(engine::PixelCanvas& c, int index);
    static void Medal(engine::PixelCanvas& c, int place);
    // The number at the end of a sprite name, or -1.
    static int IndexOf(std::string_view name);
};
