#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The pieces the shop's panels and widgets are built from, in the game's look: inset cells,
// outlined captions, price buttons with their currency icon, and a vertical scroll page.
class ShopParts {
public:
    static engine::GameObject* Cell(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                                    engine::Vec2 size);
    // A line of panel text, best fit and passing taps through.
    static engine::Text* Line(engine::GameObject* parent, const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                              int fontSize);
    // Bold white text with the dark outline (on buttons and badges).
    static engine::Text* Caption(engine::GameObject* parent, const std::string& text, engine::Vec2 pos,
                                 engine::Vec2 size, int fontSize);
    // A buy button with a currency icon at its left and its label beside it.
    static engine::Button* PriceButton(engine::GameObject* parent, const std::string& sprite, const std::string& icon,
                                       engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick,
                                       engine::Text** label);
    // The button of a purchase through the host, which keeps the real-money price: a cart.
    static engine::Button* BuyButton(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                                     std::function<void()> onClick);
    // A clipped page that scrolls vertically over content of the given height; returns the content.
    static engine::GameObject* ScrollPage(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                                          float contentHeight);
    // The close button in a body's upper-right corner, with its own handler.
    static engine::Button* CloseButton(engine::GameObject* body, std::function<void()> onClick);
};
