/*
 * Turns activation and enabled changes into lifecycle hook calls, with m_awoken and m_onEnabled
 * guarding against repeats. GameObject drives the Do... steps when the hierarchy changes, and
 * SetEnabled drives them when the component's own flag changes. Coroutines and delayed calls are
 * handed to the shared Scheduler with this component as their owner, while the name table maps
 * strings to callables.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTracker.h"
#include "engine/sched/Scheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_go->transform(); }

const std::string& Component::name() const {
    static const std::string kNone;
    return m_go ? m_go->name() : kNone;
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !IsDestroyed() && m_go && m_go->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    if (!m_go || !m_go->activeInHierarchy() || IsDestroyed()) return;
    if (on) {
        DoAwake();
        DoEnable();
    } else {
        DoDisable();
    }
}

void Component::DoAwake() {
    if (m_awoken) return;
    // Set before the hook runs, so an Awake that toggles enabled or activation cannot start Awake
    // again.
    m_awoken = true;
    Awake();
}

void Component::DoEnable() {
    if (m_onEnabled || !m_enabled) return;
    m_onEnabled = true;
    OnEnable();
}

void Component::DoDisable() {
    if (!m_onEnabled) return;
    // Cleared first, so a hook that leads back here returns at once and OnDisable runs once for
    // each OnEnable.
    m_onEnabled = false;
    OnDisable();
    Scheduler::Get().StopAll(this);
}

void Component::DoDestroy() {
    DoDisable();
    // Repeated because DoDisable returns early for a component that was not enabled. Delayed calls
    // survive a disable, so they are cancelled here.
    Scheduler::Get().StopAll(this);
    Scheduler::Get().CancelInvoke(this, {});
    if (m_awoken) OnDestroy();
}

int64_t Component::StartCoroutine(Coroutine co) {
    if (!isActiveAndEnabled()) {
        // The phone engine refuses this too; the sequence never runs.
        return 0;
    }
    return Scheduler::Get().Start(this, std::move(co));
}

void Component::StopCoroutine(int64_t id) { Scheduler::Get().Stop(id); }
void Component::StopAllCoroutines() { Scheduler::Get().StopAll(this); }

void Component::Invoke(const std::string& method, float delay) { Scheduler::Get().Invoke(this, method, delay); }
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    Scheduler::Get().Invoke(this, method, delay, rate);
}
void Component::CancelInvoke(const std::string& method) { Scheduler::Get().CancelInvoke(this, method); }
void Component::CancelInvoke() { Scheduler::Get().CancelInvoke(this, {}); }
bool Component::IsInvoking(const std::string& method) const { return Scheduler::Get().IsInvoking(this, method); }

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
    // The wrapper drops the argument so both overloads share one table; registering a name again
    // replaces its earlier entry.
    m_methods[name] = [f = std::move(fn)](const std::string&) { f(); };
}

void Component::RegisterMethod(const std::string& name, std::function<void(const std::string&)> fn) {
    m_methods[name] = std::move(fn);
}

bool Component::CallMethod(const std::string& name, const std::string& arg) {
    auto it = m_methods.find(name);
    if (it == m_methods.end()) return false;
    auto fn = it->second; // the call may re-register methods
    fn(arg);
    return true;
}

} // namespace engine
