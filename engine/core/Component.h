#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. Hooks run as on the phone engine:
// Awake once when first active, OnEnable/OnDisable with activation, Start
// before the first Update, OnDestroy when destroyed (if it was awake).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_go; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Timed step sequences; stopped when this component is disabled, its object
    // deactivated, or either destroyed.
    int64_t StartCoroutine(Coroutine co);
    void StopCoroutine(int64_t id);
    void StopAllCoroutines();

    // Delayed calls of registered methods by name (see RegisterMethod). They
    // go on while the object is inactive and end when this component is
    // destroyed or its object is returned to a pool (Engine::EndCallbacks).
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // The name table used by Invoke, animation events and messages.
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void RegisterMethod(const std::string& name, std::function<void(const std::string&)> fn);
    bool HasMethod(const std::string& name) const { return m_methods.count(name) != 0; }
    bool CallMethod(const std::string& name, const std::string& arg = {});

    Ref<Component> ref() { return Ref<Component>(this); }

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ObjectTracker;
    friend class FrameRunner;
    void DoAwake();
    void DoEnable();
    void DoDisable();
    void DoDestroy();

    GameObject* m_go = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_onEnabled = false; // OnEnable ran and OnDisable has not
    bool m_started = false;
    std::unordered_map<std::string, std::function<void(const std::string&)>> m_methods;
};

} // namespace engine

// Component's templates are defined with GameObject.
#include "engine/core/GameObject.h"
