#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The quests' own icon:
//   icon_quest   a clipboard with two ticked lines and one still open
class QuestPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Clipboard(engine::PixelCanvas& c);
};
