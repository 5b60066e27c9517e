#pragma once
#include "game/app/BaseSingleton.h"
#include "game/mall/simulation/ManagerRoster.h"

// The manager of the current mall's elevator. So far hiring and looking it up; the boosts,
// assignment and selling come with the manager panels.
class ElevatorManagerModel : public BaseSingleton<ElevatorManagerModel>, public ManagerRoster {
public:
    // Types: 0 movement speed, 1 loading speed, 2 load carried, 3 upgrade cost.
    static constexpr Kind kKind = {"elvator_manager_list_", "elevator_manager_index", 4, 0,
                                   {{{200, 400, 600}, {200, 400, 600}, {300, 500, 700}, {60, 30, 20}}}};

    ElevatorManagerModel() : ManagerRoster(kKind) { RefreshList(); }

    using ManagerRoster::GetCurrentManagerIndex;
    using ManagerRoster::GetManager;
    using ManagerRoster::GetUnuseManager;
    using ManagerRoster::GetUnuseManagerCount;
    using ManagerRoster::NewManager;

    // The new player's elevator manager.
    bool AddFirstManager() { return HireFirst(0, "100"); }
};
