/*
 * Plain arithmetic on the store level, in which the base time rises from 8 seconds at level 0 to
 * 12 at level 400.
 */
#include "game/mall/simulation/ClerkCycle.h"

#include <cmath>

float ClerkCycle::BaseTime(int level) { return 8.0f + 8.0f * static_cast<float>(level) / 800.0f; }

float ClerkCycle::Time(int level, float speed) {
    const float s = std::isfinite(speed) && speed >= kSlowestSpeed ? speed : kSlowestSpeed;
    return BaseTime(level) / s;
}

// Level 0 gives about 14.99, so rolls 0 to 14 win; level 799 gives 4, so rolls 0 to 3 win.
bool ClerkCycle::GiftDrawn(int roll, int level) {
    return static_cast<float>(roll) < 15.0f - 11.0f * static_cast<float>(level + 1) / 800.0f;
}
