#pragma once

// The timing of a clerk's work cycle at a store level: the base duration D = 8 + 8 x level /
// 800 divided by a speed, and the chance of a gift. A speed that is, or rounds to, 0 or less
// (or is no number) counts as the slowest speed, so a time is never infinite.
class ClerkCycle {
public:
    static constexpr float kSlowestSpeed = 0.01f;

    static float BaseTime(int level);
    static float Time(int level, float speed);
    // A roll of 0 to 99 brings a gift when below 15 - 11 x (level + 1) / 800.
    static bool GiftDrawn(int roll, int level);
};
