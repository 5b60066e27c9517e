#pragma once
#include "engine/core/Action.h"

// The garden shelves' view. So far only the notice that a full item has finished growing.
class ShelvesController {
public:
    static inline engine::Action<> actionGrowFinish;
};
