#pragma once
#include "engine/core/Action.h"

// The elevator manager panel. So far what the station reads and sets around it: the station the
// panel opens for, and the event it raises when a manager joins a station.
class UIElevatorManagers {
public:
    static inline int layer = 0;
    static inline engine::Action<> actionNewManager;
};
