#include "game/mall/simulation/DuildingDataManager.h"

#include "engine/io/Prefs.h"

std::string DuildingDataManager::StatusKey(int cashtype, int building, int prestige) {
    return "building_status_" + std::to_string(cashtype) + "_" + std::to_string(building) + "_" +
           std::to_string(prestige);
}

BuildingStatus DuildingDataManager::GetDuildingStatus(int cashtype, int building, int prestige) {
    return static_cast<BuildingStatus>(engine::Prefs::Get().GetInt(StatusKey(cashtype, building, prestige), 0));
}

void DuildingDataManager::SetDuildingStatus(int cashtype, int building, int prestige, BuildingStatus status) {
    engine::Prefs::Get().SetInt(StatusKey(cashtype, building, prestige), static_cast<int>(status));
}

void DuildingDataManager::Init() {
    SetDuildingStatus(0, 0, 0, BuildingStatus::can_enter);
    SetDuildingStatus(0, 1, 0, BuildingStatus::no_enough_cash);
}
