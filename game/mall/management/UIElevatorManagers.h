#pragma once
#include "engine/core/Action.h"
#include "game/mall/management/UIManagersPanel.h"

// The elevator manager panel: the managers of the current mall's elevator.
class UIElevatorManagers : public UIManagersPanel {
public:
    // The station the panel opens for, set by its opener.
    static inline int layer = 0;
    // Raised when a manager joins the station or the roster changes; the station follows it.
    static inline engine::Action<> actionNewManager;

    ManagerDepartment Department() const override { return ManagerDepartment::elevator; }
    int Layer() const override { return layer; }
    engine::Action<>& NewManagerAction() const override { return actionNewManager; }
    std::vector<std::string> TabNames() const override { return {"ToggleWalking", "ToggleLoadingSpeed", "ToggleLoadingExpansion", "ToggleCost", "ToggleSuper"}; }
};
