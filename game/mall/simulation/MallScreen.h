#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

// The mall screen's template: the scrolling tower of the current mall under its heads-up
// display, in the game's look. The tower ("MallTower": floors, elevator and warehouse) sits in
// the scroll view's "Viewport/Content".
class MallScreen {
public:
    static constexpr std::string_view kTemplate = "MallScreen";
    static constexpr std::string_view kTouchTemplate = "UIPanel/ParticleTouch";

    // Registers the screen's template, its touch effect and the building map it opens.
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
