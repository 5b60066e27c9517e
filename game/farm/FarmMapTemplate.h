#pragma once
#include "engine/core/GameObject.h"

class ScrollLevelMap;
class ViewMapController;

// The farm's widgets on the home map: the Play button, the farm entry and booster buttons
// beside it, the farm bar, the first-run guide, the star fly-in and the bee.
class FarmMapTemplate {
public:
    static constexpr float kPlayY = -360;
    static constexpr float kSideButtonX = 262;
    static constexpr float kBarY = -226;

    static void AddTo(engine::GameObject* view, ScrollLevelMap& map, ViewMapController& controller);
};
