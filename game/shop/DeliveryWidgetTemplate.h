#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// The two delivery widgets as the coin shop shows them: while not bought, what the delivery
// pays and the way to its purchase panel; while bought, the coins still to come, the countdown
// and the collect button.
class DeliveryWidgetTemplate {
public:
    static engine::GameObject* BuildDaily(engine::GameObject* parent, engine::Vec2 pos, std::function<void()> onOpen);
    static engine::GameObject* BuildPremium(engine::GameObject* parent, engine::Vec2 pos, std::function<void()> onOpen);
};
