#pragma once
#include "game/app/BaseSingleton.h"
#include "game/mall/simulation/StationManagerRoster.h"

// The managers of the current mall's warehouse. Its first hire always speeds the loading up;
// research raises the porters' walking speed (red item 0) and lengthens boosts (red item 5).
class WarehouseManagerModel : public BaseSingleton<WarehouseManagerModel>, public StationManagerRoster {
public:
    static constexpr Kind kKind = {"warehouse_manager_list_", "Warehouse_manager_index", 4, kLoadingSpeed, 1,
                                   kEffects, {0, kNoResearch, kNoResearch, kNoResearch}, 5};

    WarehouseManagerModel() : StationManagerRoster(kKind) { RefreshList(); }

    static std::optional<List> ManagerReserialize(std::string_view type) { return Reserialize(kKind, type); }
    static bool ManagerSerialize(const List& managers, std::string_view type) {
        return Serialize(kKind, managers, type);
    }
    static void ClearData() { ManagerRoster::ClearData(kKind); }
};
