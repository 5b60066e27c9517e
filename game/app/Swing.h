#pragma once
#include "engine/core/Component.h"

// Rocks its object from side to side, `angle` degrees each way, while it is enabled.
class Swing : public engine::Component {
public:
    float angle = 10;
    float time = 0.5f;

protected:
    void OnEnable() override;
};
