#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Palette.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The frame every panel of the game shares: a full-screen root on its own
// canvas whose dimming mask takes every tap, so nothing below reacts while
// the panel is up; a sliced panel with its title in the title bar that pops
// in; labels and buttons in the game's look; and a close that switches the
// panel's input off at once, shrinks it, fades the mask and then lets the
// root go.
class PanelChrome {
public:
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMaskFadeSeconds = 0.3f;
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kOpenScale = 0.8f;

    // A full-screen root on a canvas of this sorting layer and order; its
    // dimming mask fades in.
    static engine::GameObject* Open(const std::string& name, const std::string& sortingLayer, int sortingOrder);
    // A panel with its title in the title bar; it pops in.
    static engine::GameObject* Panel(engine::GameObject* root, engine::Vec2 size, const std::string& title);
    // Text shown as written (never read as markup).
    static engine::Text* Label(engine::GameObject* parent, const std::string& text, engine::Vec2 pos,
                               engine::Vec2 size, int fontSize, engine::PaletteRole colour);
    static engine::Button* AddButton(engine::GameObject* parent, const std::string& sprite, const std::string& label,
                                     engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick);
    // The panel stops taking taps at once (the mask still blocks them); the
    // panel shrinks, the mask fades, then the root goes. A close during the
    // opening takes over from it.
    static void Close(engine::GameObject* root);

    // A tree just added has its sprites painted ahead, at the scale `popping`
    // (the tree or an ancestor) pops in at and, when that differs, at the one
    // it settles at: the pop shows both texture sizes within a few frames.
    static void PaintAhead(engine::GameObject* tree, engine::Transform& popping);

    // Centre of a panel's title bar, in the panel's local units.
    static float TitleY(engine::Vec2 panelSize);
};
