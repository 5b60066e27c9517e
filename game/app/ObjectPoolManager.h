/*
 * Declares the owner of the pools and defines the template that makes them. A new pool gets a
 * hidden parent object, is initialised with it and is then moved into the map, which owns it from
 * there on. Callers only borrow the pointers they receive.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/ObjectPool.h"

// Owns the named pools; lives on the root object "ObjcetPoolManager", which
// is kept over scene loads.
class ObjectPoolManager : public engine::Component {
public:
    static void Create();
    static ObjectPoolManager* Instance() { return _instance.Get(); }

    template <class T>
    T* CreateObjectPool(const std::string& poolName, const std::string& prefabName);
    engine::GameObject* GetGameObject(const std::string& poolName);
    void RemoveGameObject(const std::string& poolName, engine::GameObject* go);
    // Returns the object after the delay, without blocking; until then it stays in use and active
    // as far as the pool is concerned.
    void Remove(const std::string& poolName, engine::GameObject* go, float delay);

    ObjectPool* FindPool(const std::string& poolName) const;

private:
    engine::GameObject* CreatePoolParent(const std::string& poolName);
    void Register(const std::string& poolName, std::unique_ptr<ObjectPool> pool);
    engine::Coroutine DelayedRemove(std::string poolName, engine::Ref<engine::GameObject> go, float delay);

    std::map<std::string, std::unique_ptr<ObjectPool>> m_PoolDic;
    static inline engine::Ref<engine::GameObject> m_RootPoolTrans;
    static inline engine::Ref<ObjectPoolManager> _instance;
};

template <class T>
T* ObjectPoolManager::CreateObjectPool(const std::string& poolName, const std::string& prefabName) {
    // An existing pool is returned as it is and the prefab name passed now is ignored. If it is
    // not a T the cast gives null, so callers must check the result when a name may be shared
    // between pool types.
    if (ObjectPool* existing = FindPool(poolName)) return dynamic_cast<T*>(existing);
    auto pool = std::make_unique<T>();
    // Taken before the move below, which leaves the unique_ptr empty.
    T* raw = pool.get();
    raw->Init(poolName, prefabName, CreatePoolParent(poolName));
    Register(poolName, std::move(pool));
    return raw;
}
