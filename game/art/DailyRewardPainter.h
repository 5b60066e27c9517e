#pragma once

namespace engine {
class SpriteRegistry;
}

// The daily rewards' pictures: the gift box of a login day closed and opened
// ("gift_box_closed", "gift_box_open"), the reward chest opened ("reward_chest_open"), the
// daily-win sticker and its empty place ("sticker_star", "sticker_slot"), the gold border of
// the current day ("cell_border", drawn sliced) and the red hint badge ("tip_badge").
class DailyRewardPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
};
