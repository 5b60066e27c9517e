#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ItemSeed;
class OnlyOneGuide;
class SickleItem;

// The farm's tool buttons and counters, placed by whichever screen holds them, and the flying
// sickle of a harvest.
class FarmWidgetTemplates {
public:
    static constexpr engine::Vec2 kWidgetSize{170, 88};

    static void Register();
    // Pick counter, shovel button and sickle button side by side around `at`.
    static engine::GameObject* Tools(engine::GameObject* parent, engine::Vec2 at);
    // The seed counters, the blue gems counter and the step-mode button side by side.
    static engine::GameObject* Counters(engine::GameObject* parent, engine::Vec2 at);
    // One seed counter plate, and the step-mode button plate, centred on `at`.
    static engine::GameObject* SeedCounter(engine::GameObject* parent, engine::Vec2 at);
    static engine::GameObject* StepsToggle(engine::GameObject* parent, engine::Vec2 at);
    // A tutorial arrow pointing at `parent`, hidden until the gate lets it show.
    static OnlyOneGuide* Arrow(engine::GameObject* parent);
};
