#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The icons of the settings panels and the reward pop-ups, on the same 64-unit square as the
// other icons: "icon_sound", "icon_sound_off", "icon_music", "icon_music_off", "icon_globe",
// "icon_help", "icon_share", "icon_exit", "icon_avatar", "icon_edit",
// "icon_chest", "icon_gift", "icon_tool", "icon_seeds", "icon_booster", and the language
// pictures "lang_1" to "lang_27" (a tile of its own colour; the panel writes the code on it).
class ShellIconPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
};
