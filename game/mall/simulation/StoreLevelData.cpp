#include "game/mall/simulation/StoreLevelData.h"

#include "game/mall/simulation/StationBoost.h"

namespace {
// Distance units a clerk walks per trip.
const BigNum kWalk(4.0f);
} // namespace

BigNum StoreLevelData::Output(const BigNum& capacity, const BigNum& workingSpeed, const BigNum& walkingSpeed,
                              const BigNum& clerks) {
    return capacity / (capacity / workingSpeed + kWalk / walkingSpeed) * clerks;
}

BigNum StoreLevelData::GetTotal(int layer) const {
    const float walking = StationBoost::Store(layer, StationBoost::kStoreWalking);
    const float working = StationBoost::Store(layer, StationBoost::kStoreWorking);
    return Output(clerkCapacity, workingSpeed * working, walkingSpeed * walking, clerkCount);
}
