#pragma once

// Registers the manager card "UIPanel/ManagerInfo", the store, elevator and warehouse manager
// panels and the sell dialog, built in the game's look.
class ManagerPanelTemplates {
public:
    static void Register();
};
