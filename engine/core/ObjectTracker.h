#pragma once
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Component;

// Deferred destruction. Destroyed objects are kept in memory until the frame
// ends, so code further up the stack never touches freed memory.
class ObjectTracker {
public:
    static ObjectTracker& Get();

    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyNow(Component* c);
    // Runs the queued destroys (and those they cause).
    void FlushDestroys();
    // Frees what was destroyed this frame.
    void ReleaseGraveyard() { m_graveyard.clear(); }
    void Clear();

private:
    void RunDestroyHooks(GameObject* obj);
    std::vector<std::weak_ptr<GameObject>> m_queuedObjects;
    std::vector<std::weak_ptr<Component>> m_queuedComponents;
    std::vector<std::shared_ptr<void>> m_graveyard;
};

} // namespace engine
