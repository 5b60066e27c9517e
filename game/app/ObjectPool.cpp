/*
 * Hands out objects made from one prefab and queues them when they come back. Get takes from the
 * front and Remove adds at the back, so the longest-waiting object goes out first. The queue holds
 * references, not ownership, so a waiting object may vanish and is checked on the way out.
 */
#include "game/app/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using engine::GameObject;

void ObjectPool::Init(const std::string& poolName, const std::string& prefabName, GameObject* transform) {
    m_PoolName = poolName;
    m_PrefabName = prefabName;
    m_Parent = engine::Ref<GameObject>(transform);
}

GameObject* ObjectPool::Get() {
    while (!m_PoolQueue.empty()) {
        GameObject* obj = m_PoolQueue.front().Get();
        m_PoolQueue.pop_front();
        // Something else may have destroyed a waiting object; skip it.
        if (!obj || obj->IsDestroying()) continue;
        obj->SetActive(true);
        return obj;
    }
    GameObject* obj = engine::Resources::Instantiate(m_PrefabName, m_Parent.Get());
    if (!obj) {
        engine::Log::Error("ObjectPool '" + m_PoolName + "': cannot create '" + m_PrefabName + "'");
        return nullptr;
    }
    obj->SetActive(true);
    return obj;
}

void ObjectPool::Remove(GameObject* obj) {
    if (!obj) return;
    const bool waiting = std::any_of(m_PoolQueue.begin(), m_PoolQueue.end(),
                                     [obj](const auto& r) { return r.Get() == obj; });
    // A second return of a waiting object is ignored; queued twice, it would be handed to two
    // users at once.
    if (waiting) return;
    if (static_cast<int>(m_PoolQueue.size()) > m_MaxCount) {
        GameObject::Destroy(obj);
        return;
    }
    m_PoolQueue.push_back(obj->ref());
    obj->SetParent(m_Parent.Get());
    obj->SetActive(false);
    // Queued first: a kill callback that hands the object back finds it waiting.
    engine::Engine::Get().EndCallbacks(obj);
}

// The objects themselves stay under the pool's parent.
void ObjectPool::Destroy() { m_PoolQueue.clear(); }
