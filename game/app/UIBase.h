#pragma once
#include "engine/core/Component.h"

// A base for simple view components that their owner sets up through Init.
class UIBase : public engine::Component {
public:
    virtual void Init() {}
};
