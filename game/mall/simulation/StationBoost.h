#pragma once
#include <memory>

class BoostManager;

// The factors the stations' assigned managers apply while they boost: boostEffect / 100 when
// the station's manager is there, boosting, and of the asked type; 1 otherwise.
class StationBoost {
public:
    // Store manager types.
    static constexpr int kStoreWalking = 0;
    static constexpr int kStoreWorking = 1;
    static constexpr int kStoreCost = 2;
    // Elevator and warehouse manager types.
    static constexpr int kWalking = 0;
    static constexpr int kLoadingSpeed = 1;
    static constexpr int kLoadingExpansion = 2;
    static constexpr int kCost = 3;

    static float Factor(const std::shared_ptr<BoostManager>& manager, int type);

    static float Store(int layer, int type);
    static float Elevator(int type);
    static float Warehouse(int type);
};
