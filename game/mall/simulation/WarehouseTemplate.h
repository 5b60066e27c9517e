#pragma once

namespace engine {
class GameObject;
}

// The warehouse, "Warehouse", on the ground floor right of the shaft: the building with its
// level, upgrade button, booster slot, manager corner and collect button, and five porters
// with their pay-in labels walking between its door (x 0) and the elevator's pile.
class WarehouseTemplate {
public:
    static constexpr const char* kPath = "Warehouse";
    // The pile, as seen from the warehouse's origin.
    static constexpr float kPileX = -300.0f;
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
