/*
 * Looks up the manager of a store layer, the elevator or the warehouse and turns its running boost
 * into a multiplier.
 */
#include "game/mall/simulation/StationBoost.h"

#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

float StationBoost::Factor(const std::shared_ptr<BoostManager>& manager, int type) {
    // Written as "not above 0" so that a NaN time also counts as no boost.
    if (!manager || manager->type != type || !(manager->leftBoostTime > 0)) return 1.0f;
    // An effect of 200 gives 2.0, one of 60 gives 0.6.
    return static_cast<float>(manager->boostEffect) / 100.0f;
}

float StationBoost::Store(int layer, int type) {
    return Factor(StoreManagerModel::Instance().GetStoreManager(layer), type);
}

float StationBoost::Elevator(int type) { return Factor(ElevatorManagerModel::Instance().GetManager(0), type); }

float StationBoost::Warehouse(int type) { return Factor(WarehouseManagerModel::Instance().GetManager(0), type); }
