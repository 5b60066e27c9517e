#pragma once
#include <string>

#include "game/mall/simulation/BuildingStatus.h"

// The unlock state of the fifteen malls, one integer preference per mall. So far the statuses
// and the first run's opening of the first mall; the opening prices come with the map.
class DuildingDataManager {
public:
    static BuildingStatus GetDuildingStatus(int cashtype, int building, int prestige);
    static void SetDuildingStatus(int cashtype, int building, int prestige, BuildingStatus status);
    // A new player owns the first normal mall and may buy the second.
    static void Init();

private:
    static std::string StatusKey(int cashtype, int building, int prestige);
};
