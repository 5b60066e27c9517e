/*
 * Turns a clerk's load and two speeds into output per second, with the manager's boosts multiplied
 * in for display.
 */
#include "game/mall/simulation/StoreLevelData.h"

#include "game/mall/simulation/StoreManagerModel.h"

namespace {
// Distance units a clerk walks per trip.
const BigNum kWalk(4.0f);
} // namespace

BigNum StoreLevelData::Output(const BigNum& capacity, const BigNum& workingSpeed, const BigNum& walkingSpeed,
                              const BigNum& clerks) {
    // One trip takes capacity / workingSpeed plus 4 / walkingSpeed: 100 at speeds 50 and 2 takes 2
    // + 2 = 4, so each clerk yields 25.
    return capacity / (capacity / workingSpeed + kWalk / walkingSpeed) * clerks;
}

BigNum StoreLevelData::GetTotal(int layer) const {
    const float walking = StoreManagerModel::Instance().GetWalkingBoostEffect(layer);
    const float working = StoreManagerModel::Instance().GetWorkingBoostEffect(layer);
    return Output(clerkCapacity, workingSpeed * working, walkingSpeed * walking, clerkCount);
}
