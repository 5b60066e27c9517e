#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

// The mall screen's template: the scrolling tower of the current mall under its heads-up
// display, in the game's look. The tower's floors, elevator and warehouse are built into the
// scroll view's "Viewport/Content" by their own stations.
class MallScreen {
public:
    static constexpr std::string_view kTemplate = "MallScreen";
    static constexpr std::string_view kTouchTemplate = "UIPanel/ParticleTouch";
    static constexpr float kTowerHeight = 10630;

    // Registers the screen's template, its touch effect and the building map it opens.
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
