/*
 * Steps three lists of timed work, in the order coroutines, named calls, timers. Work added during
 * a step waits for a later frame, except that a new coroutine runs at once up to its first wait.
 * Stopping a sequence or a named call only sets a flag, so it can be done from inside the callback
 * that is running; the step passes and PurgeStopped remove flagged entries afterwards.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler& Scheduler::Get() {
    static Scheduler s;
    return s;
}

// Returns 0 for an empty coroutine; real ids start at 1. The sequence behind a returned id may
// already have finished.
Scheduler::CoroutineId Scheduler::Start(Component* owner, Coroutine co) {
    if (!co.Valid()) return 0;
    auto r = std::make_unique<Running>();
    r->id = m_nextId++;
    r->ownerKey = owner;
    r->owner = Ref<Component>(owner);
    r->state = std::make_unique<CoroutineState>();
    co.handle().promise().state = r->state.get();
    r->state->leaf = co.handle();
    r->root = std::move(co);
    // The sequence may start others and make m_running reallocate; the Running itself sits on the
    // heap, so this reference holds.
    Running& ref = *r;
    m_running.push_back(std::move(r));
    // Like the phone engine, a sequence runs up to its first wait at once.
    Resume(ref);
    return ref.id;
}

void Scheduler::Resume(Running& r) {
    CoroutineState& s = *r.state;
    // Keeps PurgeStopped from destroying the frame while it executes.
    s.running = true;
    s.wait = CoroutineState::Wait::None;
    // If the old wait's target stayed here, its later death would end the sequence during an
    // unrelated wait.
    s.watched = noOwner;
    s.leaf.resume();
    s.running = false;
}

// A sequence that stops itself still runs on to its next wait.
void Scheduler::Stop(CoroutineId id) {
    for (auto& r : m_running)
        if (r->id == id) r->state->cancelled = true;
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& r : m_running)
        if (r->ownerKey == owner) r->state->cancelled = true;
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(m_running.begin(), m_running.end(), [](const auto& r) {
        return !r->state->cancelled && !r->state->done;
    }));
}

// A negative delay counts as zero, and a repeatRate of zero or less means a single call.
void Scheduler::Invoke(Component* owner, const std::string& method, float delay, float repeatRate) {
    m_invokes.push_back({m_nextId++, owner, Ref<Component>(owner), method, Time::time() + std::max(0.f, delay),
                         repeatRate, Time::frameCount()});
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& method) {
    for (auto& i : m_invokes)
        if (i.ownerKey == owner && (method.empty() || i.method == method)) i.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& method) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const Invocation& i) {
        return !i.cancelled && i.ownerKey == owner && (method.empty() || i.method == method);
    });
}

void Scheduler::After(float delay, std::function<void()> fn, Owner owner) {
    m_timers.push_back({Time::time() + std::max(0.f, delay), Time::frameCount(), std::move(fn), std::move(owner)});
}

void Scheduler::EndCallbacksOf(const std::unordered_set<const Object*>& owners) {
    for (auto& r : m_running)
        if (owners.count(r->ownerKey)) r->state->cancelled = true;
    for (auto& i : m_invokes)
        if (owners.count(i.ownerKey)) i.cancelled = true;
    std::erase_if(m_timers, [&](const Timer& t) { return t.owner.Bound() && owners.count(t.owner.Key()); });
}

void Scheduler::Step() {
    StepCoroutines();
    StepInvokes();
    StepTimers();
}

void Scheduler::StepCoroutines() {
    // Sequences started during this pass were already run up to their first wait.
    const size_t n = m_running.size();
    // By index, since a resumed sequence may append to m_running.
    for (size_t i = 0; i < n; ++i) {
        Running& r = *m_running[i];
        if (!r.owner || !r.state->watched.Alive()) r.state->cancelled = true;
        if (r.state->Ready()) Resume(r);
    }
    std::erase_if(m_running, [](const auto& r) { return r->state->cancelled || r->state->done; });
}

void Scheduler::StepInvokes() {
    const double now = Time::time() + 1e-9;
    const int64_t frame = Time::frameCount();
    std::vector<std::pair<double, int64_t>> due; // (due time, id)
    for (const Invocation& inv : m_invokes)
        if (!inv.cancelled && inv.due <= now && inv.addedFrame < frame) due.emplace_back(inv.due, inv.id);
    // Stable, so calls due at the same time run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A call may add or cancel invocations, so each is looked up again by id.
    for (const auto& entry : due) {
        const int64_t id = entry.second;
        auto it = std::find_if(m_invokes.begin(), m_invokes.end(), [id](const Invocation& i) { return i.id == id; });
        if (it == m_invokes.end() || it->cancelled) continue;
        // Settled before the call, which may add invocations and leave the iterator dangling. The
        // period is added to the due time, not to now, so repeats don't drift: due at 1.0 with
        // period 0.5 and called at 1.7, the next is due at 1.5 and catches up in the next step.
        if (it->period > 0) it->due += it->period;
        else it->cancelled = true;
        Component* c = it->owner.Get();
        const std::string method = it->method;
        if (c && !c->CallMethod(method)) Log::Error("Invoke: no method named '" + method + "'");
    }
    std::erase_if(m_invokes, [](const Invocation& i) { return i.cancelled || !i.owner; });
}

void Scheduler::StepTimers() {
    const double now = Time::time() + 1e-9;
    const int64_t frame = Time::frameCount();
    std::vector<Timer> ready;
    // Moved out first, because a callback may call After and change m_timers. Ready timers run in
    // the order they were added, not by due time.
    std::erase_if(m_timers, [&](Timer& t) {
        if (t.due <= now && t.addedFrame < frame) {
            ready.push_back(std::move(t));
            return true;
        }
        return false;
    });
    // The owner is checked right before the call, as an earlier callback may have destroyed it.
    for (auto& t : ready)
        if (t.owner.Alive()) t.fn();
}

void Scheduler::PurgeStopped() {
    std::erase_if(m_running, [](const auto& r) { return !r->state->running && (r->state->cancelled || r->state->done); });
}

void Scheduler::Clear() {
    m_running.clear();
    m_invokes.clear();
    m_timers.clear();
}

} // namespace engine
