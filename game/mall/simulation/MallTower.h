#pragma once

namespace engine {
class GameObject;
}

// The whole running mall as one template, "MallTower": the road and ground floor, the
// warehouse, the elevator, the 30 floors with their stores, the floor numbers and the roof.
// 1340 x 10200 units from its bottom-left corner; a 720-wide screen shows x 230 to 950 of it
// (the shaft, the stores and the warehouse), so a mall screen puts it at x -590 from its centre
// inside a vertical scroll view.
class MallTower {
public:
    static constexpr const char* kPath = "MallTower";
    static constexpr float kWidth = 1340.0f;
    static constexpr float kHeight = 10200.0f;
    static constexpr float kShaftX = 300.0f;
    static constexpr float kWarehouseX = 740.0f;
    static constexpr float kGroundY = 384.0f;
    // Where a 720-wide screen's centre lies in the tower.
    static constexpr float kVisibleCentreX = 590.0f;
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
