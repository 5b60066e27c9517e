#pragma once
#include "game/app/BaseSingleton.h"
#include "game/mall/simulation/ManagerRoster.h"

// The manager of the current mall's warehouse. So far hiring and looking it up; the boosts,
// assignment and selling come with the manager panels.
class WarehouseManagerModel : public BaseSingleton<WarehouseManagerModel>, public ManagerRoster {
public:
    // Types: 0 walking speed, 1 loading speed, 2 load carried, 3 upgrade cost.
    static constexpr Kind kKind = {"warehouse_manager_list_", "Warehouse_manager_index", 4, 1,
                                   {{{200, 400, 600}, {200, 400, 600}, {300, 500, 700}, {60, 30, 20}}}};

    WarehouseManagerModel() : ManagerRoster(kKind) { RefreshList(); }

    using ManagerRoster::GetCurrentManagerIndex;
    using ManagerRoster::GetManager;
    using ManagerRoster::GetUnuseManager;
    using ManagerRoster::GetUnuseManagerCount;
    using ManagerRoster::NewManager;

    // The new player's warehouse manager.
    bool AddFirstManager() { return HireFirst(0, "100"); }
};
