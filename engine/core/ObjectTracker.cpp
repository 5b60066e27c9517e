/*
 * Destruction goes through two stages: QueueDestroy marks and remembers a target, and
 * FlushDestroys later passes it to DestroyNow, which runs the hooks, sets the destroyed flag and
 * moves ownership to the graveyard. The queues hold weak pointers and the graveyard shared ones,
 * so the memory stays valid until the graveyard is cleared.
 */
#include "engine/core/ObjectTracker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

ObjectTracker& ObjectTracker::Get() {
    static ObjectTracker t;
    return t;
}

void ObjectTracker::QueueDestroy(GameObject* obj) {
    // The destroying flag set below also keeps a second request from queuing the same object
    // twice.
    if (!obj || obj->IsDestroying()) return;
    obj->m_destroying = true;
    m_queuedObjects.push_back(std::static_pointer_cast<GameObject>(obj->shared_from_this()));
}

void ObjectTracker::QueueDestroy(Component* c) {
    if (!c || c->IsDestroying()) return;
    c->m_destroying = true;
    m_queuedComponents.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
}

void ObjectTracker::RunDestroyHooks(GameObject* obj) {
    // Disable the whole subtree first, then tell every component it is gone.
    std::vector<GameObject*> order{obj};
    // Walks by index because push_back may reallocate the vector and invalidate iterators.
    for (size_t i = 0; i < order.size(); ++i)
        for (const auto& ch : order[i]->m_children) order.push_back(ch.get());
    for (GameObject* o : order) {
        // Copied because a hook may change the component list during the walk.
        const auto comps = o->m_components;
        for (const auto& c : comps)
            if (!c->m_destroyed) c->DoDisable();
    }
    // Walked again: the hooks may have added children, and those go too.
    order.assign(1, obj);
    for (size_t i = 0; i < order.size(); ++i) {
        GameObject* o = order[i];
        // From here on, a hook that calls QueueDestroy on this object does nothing.
        o->m_destroying = true;
        // Until none is left: a hook may add a component to its own object.
        for (bool more = true; more;) {
            more = false;
            const auto comps = o->m_components;
            for (const auto& c : comps) {
                if (c->m_destroyed) continue;
                c->DoDestroy();
                // Set after the hook, so a Ref to the component still resolves while its own
                // DoDestroy runs.
                c->m_destroyed = true;
                more = true;
            }
        }
        o->m_destroyed = true;
        // Children are read after this object's hooks, so any they added are included.
        for (const auto& ch : o->m_children) order.push_back(ch.get());
    }
}

void ObjectTracker::DestroyNow(GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    // Holds the object while its hooks run, even if one of them drops the owning pointer.
    std::shared_ptr<GameObject> keep = std::static_pointer_cast<GameObject>(obj->shared_from_this());
    RunDestroyHooks(obj);
    m_graveyard.push_back(obj->DetachFromParent());
}

void ObjectTracker::DestroyNow(Component* c) {
    if (!c || c->IsDestroyed()) return;
    std::shared_ptr<Component> keep = std::static_pointer_cast<Component>(c->shared_from_this());
    c->DoDestroy();
    c->m_destroyed = true;
    if (GameObject* go = c->gameObject()) {
        auto& list = go->m_components;
        list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    }
    m_graveyard.push_back(std::move(keep));
}

void ObjectTracker::FlushDestroys() {
    // Destroy hooks may queue more destroys; run until none are left.
    while (!m_queuedObjects.empty() || !m_queuedComponents.empty()) {
        // Moved out first because hooks may append to the member queue during the loop; those
        // entries wait for the next pass.
        auto comps = std::move(m_queuedComponents);
        m_queuedComponents.clear();
        for (auto& w : comps)
            if (auto c = w.lock()) DestroyNow(c.get());
        auto objs = std::move(m_queuedObjects);
        m_queuedObjects.clear();
        for (auto& w : objs)
            if (auto o = w.lock()) DestroyNow(o.get());
    }
}

void ObjectTracker::Clear() {
    // Queued destroys are dropped here without running their hooks.
    m_queuedObjects.clear();
    m_queuedComponents.clear();
    m_graveyard.clear();
}

} // namespace engine
