#pragma once
#include <string>

#include "game/app/BaseSingleton.h"
#include "game/mall/simulation/ManagerRoster.h"

// The managers of the current mall's store floors. So far hiring and looking them up; the
// boosts, assignment and selling come with the manager panels.
class StoreManagerModel : public BaseSingleton<StoreManagerModel>, public ManagerRoster {
public:
    // Types: 0 walking speed, 1 working speed, 2 upgrade cost.
    static constexpr Kind kKind = {"store_manager_list_", "manager_index", 3, -1,
                                   {{{350, 550, 750}, {300, 500, 700}, {60, 30, 20}, {0, 0, 0}}}};

    StoreManagerModel() : ManagerRoster(kKind) { RefreshList(); }

    Manager GetStoreManager(int layer) const { return GetManager(layer); }
    Manager NewStoreManager(int layer, const std::string& cash) { return NewManager(layer, cash); }
    // The new player's manager of the first floor.
    bool AddFirstManager() { return HireFirst(0, "10"); }
    Manager GetUnuseStoreManager(int index) const { return GetUnuseManager(index); }
    int GetUnuseStoreManagerCount() const { return GetUnuseManagerCount(); }
    int GetCurrentStoreManagerIndex() const { return GetCurrentManagerIndex(); }
};
