#pragma once

// The jackpot slot's slide along its track, one move per fixed physics step: it runs from end
// to end and turns back at each, and the bumper zone speeds it up once a drop, pushing it off
// the middle of the track where the ball is headed.
class JackpotSlotMotion {
public:
    static constexpr float minVectorX = -176, maxVectorX = 176;
    static constexpr float vectorY = -312;
    static constexpr float kStartSpeed = 8;
    static constexpr float kSpeedUp = 1.6f;
    // A slot this near the middle when the bumper is hit is pushed kPush further on.
    static constexpr float kPushZone = 65, kPush = 30;

    float x = minVectorX;
    float speed = kStartSpeed;

    // One fixed step along the track.
    void Step();
    void ChangeSpeed();
    // Back to the start speed, heading right.
    void ResetSpeed() { speed = kStartSpeed; }
};
