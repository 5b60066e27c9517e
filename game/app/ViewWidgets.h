#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Palette.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The pieces the play views and loading screens are built from, in the game's look.
class ViewWidgets {
public:
    // A full-screen root of its own canvas on this sorting layer.
    static engine::GameObject* CanvasRoot(const std::string& name, const std::string& sortingLayer = "Default");
    // A card-side text by id that follows the language, bold with an outline.
    static engine::Text* CardText(engine::GameObject* parent, int textId, engine::Vec2 pos, engine::Vec2 size,
                                  int fontSize);
    // A sliced button with an icon over its caption (a card-side text id).
    static engine::Button* IconButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                      const std::string& icon, int textId, engine::Vec2 pos, engine::Vec2 size,
                                      std::function<void()> onTap);
    // A full-screen object that takes every tap while it is active.
    static engine::GameObject* TapBlocker(engine::GameObject* parent, const std::string& name);
};
