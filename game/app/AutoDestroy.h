#pragma once
#include "engine/core/Component.h"

// Destroys its object `deleyDestroyTime` seconds after it was made; 0 or less keeps it.
class AutoDestroy : public engine::Component {
public:
    float deleyDestroyTime = 0;

protected:
    void Start() override;
};
