#pragma once

namespace engine {
class GameObject;
}

// The view of one store floor, "UIPanel/Store": the room picture, six clerk places, the manager
// corner, the stock, and the quick-upgrade area. 560 x 300, centred on its floor's store place.
class StoreTemplate {
public:
    static constexpr const char* kPath = "UIPanel/Store";
    static constexpr int kWorkerSets = 6;
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
