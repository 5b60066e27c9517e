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

// The sandbox host's stand-in screens share one frame: a canvas above every
// game canvas, kept over scene loads, with a dimming mask that takes every
// tap so nothing below reacts while the host has the screen; panels, labels
// and buttons in the game's own look.
class SandboxOverlay {
public:
    // Above anything the game sorts: the last sorting layer at the top order.
    static constexpr int kSortingOrder = 32767;
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.2f;

    // A full-screen root whose mask fades in.
    static engine::GameObject* Open(const std::string& name);
    // A panel with its title in the title bar; it pops in.
    static engine::GameObject* Panel(engine::GameObject* root, engine::Vec2 size, const std::string& title);
    static engine::Text* Label(engine::GameObject* parent, const std::string& text, engine::Vec2 pos,
                               engine::Vec2 size, int fontSize, engine::PaletteRole colour);
    static engine::Button* AddButton(engine::GameObject* parent, const std::string& sprite, const std::string& label,
                                     engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick);
    // The buttons stop taking taps at once (the mask still blocks); the
    // panel shrinks, the mask fades, then the root goes.
    static void Close(engine::GameObject* root);

    // Centre of a panel's title bar, in the panel's local units.
    static float TitleY(engine::Vec2 panelSize);
};
