#pragma once

namespace engine {
class GameObject;
}

// The elevator, "Elevator": the shaft up the tower with its level, pile, upgrade button and
// manager corner at the bottom, and the car (the room) resting at the ground floor. Its origin
// is the bottom of the tower, at the shaft's centre line.
class ElevatorTemplate {
public:
    static constexpr const char* kPath = "Elevator";
    static constexpr float kRoomY = 256.0f;  // the car rests at the ground floor's centre, 384
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
