#pragma once

// The turn of a reward wheel of eight 45-degree sectors: fifteen full turns past the won
// sector, give or take up to 20 degrees so the pointer does not always stop mid-sector, eased
// out by the frame time until the wheel stands within a degree of its target.
class WheelSpin {
public:
    static constexpr int kSectors = 8;
    static constexpr float kSectorDegrees = 45;
    static constexpr float kTurnsDegrees = 5400;
    static constexpr int kJitterDegrees = 20;
    static constexpr float kEasePerFrame = 0.027f;
    static constexpr float kEaseFrameRate = 60;
    static constexpr float kSettleDegrees = 1;

    // Target of a spin won at `sector`, `jitter` in [-20, 20).
    static float TargetAngle(int sector, int jitter) {
        return kTurnsDegrees + kSectorDegrees * static_cast<float>(sector) + static_cast<float>(jitter);
    }

    // Target angle; 0 while no spin runs.
    float endAngle = 0;
    // The wheel's angle now.
    float startAngle = 0;

    bool Spinning() const { return endAngle > 0; }
    // Starts a turn to `sector` with a random jitter from the engine's source.
    void Begin(int sector);
    // Turns back to the rest position, no spin running.
    void Reset();
    // One frame of `deltaSeconds`; true on the frame that ends the spin.
    bool Step(float deltaSeconds);
};
