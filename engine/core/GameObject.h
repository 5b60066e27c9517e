#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Component.h"

namespace engine {

class Component;
class Scene;

// A node of the scene tree: a name, an active flag, a transform, children and
// components. Created with GameObject::Create, owned by its parent or scene.
class GameObject : public Object {
public:
    // A new active object under `parent`, or a root of the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    GameObject* parent() const { return m_parent; }
    Scene* scene() const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return m_children; }
    size_t childCount() const { return m_children.size(); }
    GameObject* GetChild(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    // Moves this object under `parent` (none: to the root of its scene), keeping
    // its world position when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = false);

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by path of names ("a/b"), inactive ones included.
    GameObject* FindChild(const std::string& path) const;
    // The first active object with this name (or path) in the loaded scenes.
    static GameObject* Find(const std::string& nameOrPath);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

    // Calls the registered method on every component of this object that has
    // it; false when none has.
    bool SendMessage(const std::string& method, const std::string& arg = {});

    // Destroyed at the end of the frame (or after `delay` seconds).
    static void Destroy(GameObject* obj, float delay = 0);
    static void Destroy(Component* c);
    // Destroyed now: hooks run and handles read empty at once.
    static void DestroyImmediate(GameObject* obj);
    // Keeps a root object (and its subtree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    Ref<GameObject> ref() { return Ref<GameObject>(this); }

private:
    friend class Scene;
    friend class ObjectTracker;
    friend class FrameRunner;
    explicit GameObject(std::string name);
    void AttachComponent(std::shared_ptr<Component> c);
    void PropagateActivation(bool nowActive);
    std::vector<std::shared_ptr<GameObject>>& SiblingList() const;
    std::shared_ptr<GameObject> DetachFromParent();

    std::string m_name;
    bool m_activeSelf = true;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr; // for roots; children ask their root
    std::vector<std::shared_ptr<GameObject>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : m_children)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    for (const auto& ch : m_children) {
        auto sub = ch->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return m_go ? m_go->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_go ? m_go->GetComponentInChildren<T>(includeInactive) : nullptr;
}

} // namespace engine
