/*
 * Declares the static helpers that station templates call to create nodes, buttons, labels, bars
 * and figures. The engine types are only forward-declared, so a source file that uses a returned
 * pointer's members must include that type's header itself.
 */
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/ui/Palette.h"

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Slider;
class Text;
} // namespace engine

// The small pieces the mall's station templates are built from, in the game's look.
class MallViews {
public:
    // The default zero size suits nodes that only group children or mark a place, such as the
    // tower's "Floors".
    static engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                    engine::Vec2 size = {0, 0});
    static engine::Button* Button(engine::GameObject* parent, const std::string& sprite, const std::string& name,
                                  engine::Vec2 pos, engine::Vec2 size, engine::Owner owner,
                                  std::function<void()> onClick);
    // The default colour role also brings an outline; with another role the text stays plain.
    static engine::Text* Label(engine::GameObject* parent, const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                               int fontSize, engine::PaletteRole colour = engine::PaletteRole::TextOnButton);
    // Returns the slider, whose value the caller drives; the fill picture is already attached.
    static engine::Slider* Bar(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
    // A stand-in skeleton: a picture with the named animations, each `seconds` long.
    static engine::SkeletonAnimation* Figure(engine::GameObject* parent, const std::string& name,
                                             const std::string& sprite, engine::Vec2 pos, engine::Vec2 size,
                                             std::initializer_list<std::string> animations, float seconds = 1.0f);
};
