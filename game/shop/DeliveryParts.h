#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DeliveryModel;

// The template objects of a delivery widget: the not-bought and bought looks, the coins still
// to come, the countdown to the next collect, and the collect button with its label.
struct DeliveryParts {
    engine::Ref<engine::GameObject> objNotBuy, objHaveBuy;
    engine::Ref<engine::Text> textLeftCoins, textLeftTime, textCollect;
    engine::Ref<engine::Button> buttonCollect;

    void Show(const DeliveryModel& model) const;
};
