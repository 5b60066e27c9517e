#pragma once

namespace engine {
class GameObject;
}

// The view of one floor, "Floor": 1340 x 314 from the tower's left edge, boards over the
// store's place, the open buttons, and the barrier and waiting views.
class FloorTemplate {
public:
    static constexpr const char* kPath = "Floor";
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
