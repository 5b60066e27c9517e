#include "game/liveops/WheelSpin.h"

#include <algorithm>

#include "engine/platform/Random.h"

void WheelSpin::Begin(int sector) {
    endAngle = TargetAngle(sector, engine::Random::Range(-kJitterDegrees, kJitterDegrees));
    startAngle = 0;
}

void WheelSpin::Reset() {
    endAngle = 0;
    startAngle = 0;
}

bool WheelSpin::Step(float deltaSeconds) {
    if (!Spinning()) return false;
    // Scaled by the frame time, so a slow frame rate takes about as long as a fast one.
    const float f = std::clamp(deltaSeconds * kEasePerFrame * kEaseFrameRate, 0.0f, 1.0f);
    startAngle += (endAngle - startAngle) * f;
    if (startAngle + kSettleDegrees < endAngle) return false;
    endAngle = 0;
    return true;
}
