/*
 * Plain arithmetic for the car's timing and fill picture, without any state.
 */
#include "game/mall/simulation/ElevatorTrip.h"

#include <algorithm>
#include <cmath>

namespace {
// The comparison is false for a value that is no number, and an infinite one is caught by
// isfinite. A speed of 0 thus gives 100 seconds per floor.
float AtLeastSlowest(float v) { return std::isfinite(v) && v >= ElevatorTrip::kSlowest ? v : ElevatorTrip::kSlowest; }
} // namespace

float ElevatorTrip::FloorTime(float speed) { return 1.0f / AtLeastSlowest(speed); }

float ElevatorTrip::Pause(int openFloors) { return 0.5f / static_cast<float>(std::max(openFloors, 0) + 2); }

float ElevatorTrip::Stay(float amount, float rate) {
    if (!std::isfinite(amount) || amount <= 0) return 0;
    return amount / AtLeastSlowest(rate);
}

float ElevatorTrip::MoneySpeed(float stay) { return stay < 1.0f && stay > 0 ? 1.0f / stay : 1.0f; }

float ElevatorTrip::FillHeight(float share) {
    // Half a load gives a height of -75.5.
    const float s = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
    return (1.0f - s) * kEmptyFill;
}
