/*
 * Builds the basic interface pieces on top of UiBuilder and settles the settings the station
 * templates share. Labels, bar fills and figures are set to ignore touches, and button captions
 * get an outline. Each call creates a new object under the given parent and returns it, or its
 * main component, for the caller to adjust.
 */
#include "game/mall/simulation/MallViews.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

GameObject* MallViews::Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    return UiBuilder::Box(name, parent, pos, size);
}

Button* MallViews::Button(GameObject* parent, const std::string& sprite, const std::string& name, Vec2 pos, Vec2 size,
                          Owner owner, std::function<void()> onClick) {
    GameObject* go = UiBuilder::Sliced(sprite, parent, pos, size, name)->gameObject();
    // Inside this class plain "Button" finds the method, so the component type needs its
    // namespace.
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.Add(std::move(owner), std::move(onClick));
    return button;
}

Text* MallViews::Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                       PaletteRole colour) {
    Text* t = UiBuilder::Label(parent, text, pos, size, fontSize, colour);
    t->SetRaycastTarget(false);
    // Text too long for its box may shrink, down to half the small size.
    t->SetBestFit(true, Text::kSmallSize / 2);
    if (colour == PaletteRole::TextOnButton) UiBuilder::Outlined(t);
    return t;
}

Slider* MallViews::Bar(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* go = UiBuilder::Sliced("bar_back", parent, pos, size, name)->gameObject();
    // The fill is 6 units smaller each way, leaving a rim of 3: a 200 x 30 bar gets a 194 x 24
    // fill.
    Image* fill = UiBuilder::Sprite("bar_fill", go, {0, 0}, {size.x - 6, size.y - 6}, "fill");
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    auto* slider = go->AddComponent<Slider>();
    slider->SetFillImage(fill);
    // The bar only displays a value; players can't drag it.
    slider->SetInteractable(false);
    return slider;
}

SkeletonAnimation* MallViews::Figure(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                                     Vec2 size, std::initializer_list<std::string> animations, float seconds) {
    Image* img = UiBuilder::Sprite(sprite, parent, pos, size, name);
    img->SetRaycastTarget(false);
    auto* skeleton = img->gameObject()->AddComponent<SkeletonAnimation>();
    // The animations all get the same length.
    for (const std::string& a : animations) skeleton->DefineAnimation(a, seconds);
    return skeleton;
}
