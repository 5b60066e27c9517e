#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"

// The few building blocks the desktop's own screens (check scene, sandbox
// host) are made of, in the game's look.
class UiBuilder {
public:
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                   engine::Vec2 size);
    // An image of a procedural sprite; the object is named after the sprite unless told otherwise.
    static engine::Image* Sprite(const std::string& sprite, engine::GameObject* parent, engine::Vec2 pos,
                                 engine::Vec2 size, const std::string& name = {});
    static engine::Text* Label(engine::GameObject* parent, const std::string& text, engine::Vec2 pos,
                               engine::Vec2 size, int fontSize, engine::PaletteRole colour);
    // Titles, buttons and HUD numbers: bold with a dark outline.
    static engine::Text* Outlined(engine::Text* t);
};
