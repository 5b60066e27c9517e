#pragma once
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class DailyBoosterWheelItem;
class VideoGiftItem;

// The three reward wheels' panels, the bonus and free-gift panels, and the widgets that lead to
// them: the booster wheel's entry on the power-ups hub and the free gift on the home map.
class WheelTemplates {
public:
    static constexpr const char* kFreeGiftName = "FreeGift";

    static void Register();
    // Turns a hub row (its button and caption) into the booster wheel's entry: a countdown and
    // a ready badge beside the caption.
    static DailyBoosterWheelItem* BoosterWheelEntry(engine::GameObject* row, engine::Button* button,
                                                    engine::Text* caption);
    // The free gift: a gift that opens the bonus panel and a watch button under it.
    static VideoGiftItem* FreeGift(engine::GameObject* parent, engine::Vec2 at);
};
