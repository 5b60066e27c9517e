#pragma once

// The timing of the elevator car's trips: per floor 1 / speed seconds, a pause of 0.5 / (open
// floors + 2) before and after each trip, and a stay of load / rate at a counter. Speeds and
// rates that are, or round to, 0 or less (or are no number) count as the slowest, so no time is
// infinite.
class ElevatorTrip {
public:
    static constexpr float kSlowest = 0.01f;
    static constexpr float kFloorHeight = 314.0f;
    static constexpr float kRestX = 7.0f;
    static constexpr float kRestY = 128.0f;
    static constexpr float kEmptyFill = -151.0f;
    // Stays longer than this show the money animation.
    static constexpr float kMoneyShownAbove = 0.5f;

    static float FloorTime(float speed);
    static float Pause(int openFloors);
    static float Stay(float amount, float rate);
    // The money animation's playback speed for a stay.
    static float MoneySpeed(float stay);
    // Height of the fill picture for a share of the capacity.
    static float FillHeight(float share);
};
