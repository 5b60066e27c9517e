#pragma once
#include "engine/core/Component.h"

// Turns its object clockwise without end, one turn every `oneCircleTime` seconds.
class Rotate : public engine::Component {
public:
    float oneCircleTime = 1;

protected:
    void Start() override;
};
