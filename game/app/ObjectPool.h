#pragma once
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Objects made from one template, kept for re-use instead of being destroyed.
class ObjectPool {
public:
    static constexpr int m_DefaultMaxCount = 100;

    ObjectPool() : m_MaxCount(m_DefaultMaxCount) {}
    virtual ~ObjectPool() = default;

    virtual void Init(const std::string& poolName, const std::string& prefabName, engine::GameObject* transform);
    // The longest-waiting object, activated; a new one when none waits.
    virtual engine::GameObject* Get();
    // Takes an object back: deactivated, and whatever it had running (tweens,
    // delayed calls, invokes, sequences) ended, so its next use starts clean.
    virtual void Remove(engine::GameObject* obj);
    // Forgets the waiting objects without destroying them.
    virtual void Destroy();

    size_t WaitingCount() const { return m_PoolQueue.size(); }
    const std::string& PoolName() const { return m_PoolName; }

protected:
    std::deque<engine::Ref<engine::GameObject>> m_PoolQueue;
    std::string m_PoolName;
    std::string m_PrefabName;
    engine::Ref<engine::GameObject> m_Parent;
    int m_MaxCount;
};
