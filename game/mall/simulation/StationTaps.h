#pragma once
#include <memory>

#include "game/app/UIPanelType.h"

class BoostManager;
class ManagerSlot;
class StationManagerRoster;

// What the one-post stations (elevator and warehouse) do on their taps and when a manager joins
// them; they differ only in the roster, the panels they open and the progress steps they report.
class StationTaps {
public:
    StationManagerRoster& (*roster)();
    UIPanelType upgradePanel;
    UIPanelType managerPanel;
    // The manager panel's station, set before it opens.
    int* managerPanelLayer;
    int upgradeProgress;
    int boostProgress;

    // The station's manager after a roster change, its figure put in the slot; none while the
    // post is empty.
    std::shared_ptr<BoostManager> NewManagerAdded(ManagerSlot& slot) const;
    // The caller names itself the panel's station first.
    void UpgradeTaped() const;
    void ManagerTaped() const;
    // Starts the boost of a ready manager; returns the station's manager either way.
    std::shared_ptr<BoostManager> BoostTaped(ManagerSlot& slot) const;
};
