#pragma once
#include <vector>

namespace engine {

class Component;
class Scene;

// Calls Start/Update/LateUpdate on the active, enabled components.
class FrameRunner {
public:
    void RunUpdate();
    void RunLateUpdate();

private:
    void Collect();
    std::vector<Component*> m_list;
};

} // namespace engine
