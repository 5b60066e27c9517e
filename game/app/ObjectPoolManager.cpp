/*
 * Keeps pools by name under one persistent root and passes requests on to them. Create must run
 * before Instance gives anything; pools are then added with CreateObjectPool, and objects go out
 * and come back by pool name. A name without a pool gives null on a request and is ignored on a
 * return.
 */
#include "game/app/ObjectPoolManager.h"

using engine::GameObject;

void ObjectPoolManager::Create() {
    // Repeated calls keep the first manager and its pools.
    if (_instance) return;
    GameObject* root = GameObject::Create("ObjcetPoolManager");
    root->transform().SetLocalPosition({0, 0, 0});
    GameObject::DontDestroyOnLoad(root);
    m_RootPoolTrans = root->ref();
    _instance = engine::Ref<ObjectPoolManager>(root->AddComponent<ObjectPoolManager>());
}

ObjectPool* ObjectPoolManager::FindPool(const std::string& poolName) const {
    auto it = m_PoolDic.find(poolName);
    return it == m_PoolDic.end() ? nullptr : it->second.get();
}

GameObject* ObjectPoolManager::CreatePoolParent(const std::string& poolName) {
    // Scale 0 hides whatever waits under it.
    GameObject* parent = GameObject::Create(poolName, m_RootPoolTrans.Get());
    parent->transform().SetLocalScale(0.0f);
    return parent;
}

void ObjectPoolManager::Register(const std::string& poolName, std::unique_ptr<ObjectPool> pool) {
    // Assigning would drop a pool already held under this name, so CreateObjectPool looks for one
    // first.
    m_PoolDic[poolName] = std::move(pool);
}

GameObject* ObjectPoolManager::GetGameObject(const std::string& poolName) {
    ObjectPool* pool = FindPool(poolName);
    return pool ? pool->Get() : nullptr;
}

void ObjectPoolManager::RemoveGameObject(const std::string& poolName, GameObject* go) {
    if (ObjectPool* pool = FindPool(poolName)) pool->Remove(go);
}

void ObjectPoolManager::Remove(const std::string& poolName, GameObject* go, float delay) {
    StartCoroutine(DelayedRemove(poolName, engine::Ref<GameObject>(go), delay));
}

// The name and the reference are taken by value because the coroutine outlives the call that
// started it; a reference parameter could dangle after the wait.
engine::Coroutine ObjectPoolManager::DelayedRemove(std::string poolName, engine::Ref<GameObject> go, float delay) {
    co_await engine::WaitForSeconds(delay);
    // Ends here if the object was destroyed while it waited to come back.
    GameObject& obj = co_await engine::Alive(go);
    RemoveGameObject(poolName, &obj);
}
