#pragma once
#include "game/app/BaseSingleton.h"
#include "game/mall/simulation/StationManagerRoster.h"

// The managers of the current mall's elevator. Its first hire always speeds the car up;
// research raises the loading speed (red item 1) and the movement speed (red item 3).
class ElevatorManagerModel : public BaseSingleton<ElevatorManagerModel>, public StationManagerRoster {
public:
    static constexpr Kind kKind = {"elvator_manager_list_", "elevator_manager_index", 4, kWalking, 1, kEffects,
                                   {3, 1, kNoResearch, kNoResearch}, kNoResearch};

    ElevatorManagerModel() : StationManagerRoster(kKind) { RefreshList(); }

    static std::optional<List> ManagerReserialize(std::string_view type) { return Reserialize(kKind, type); }
    static bool ManagerSerialize(const List& managers, std::string_view type) {
        return Serialize(kKind, managers, type);
    }
    static void ClearData() { ManagerRoster::ClearData(kKind); }
};
