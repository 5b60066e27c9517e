/*
 * Destroys a scene's roots from the last backwards until none remain, including those added by
 * hooks.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTracker.h"

namespace engine {

void Scene::DestroyAll() {
    while (!m_roots.empty()) {
        GameObject* last = m_roots.back().get();
        ObjectTracker::Get().DestroyNow(last);
        // DestroyNow ignores a root already destroyed, so popping it here keeps the loop from
        // repeating forever.
        if (!m_roots.empty() && m_roots.back().get() == last) m_roots.pop_back();
    }
}

} // namespace engine
