/*
 * Drives the frame: Tick advances time, drains the main thread queue, then interleaves the
 * registered systems with component updates, scheduled steps, destroys and scene changes. Systems
 * are raw pointers that the engine does not own, sorted lazily by Order. Pausing and quitting
 * raise their event first and then flush the systems.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/FrameRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ObjectTracker.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"

namespace engine {
namespace {
FrameRunner& Runner() {
    static FrameRunner r;
    return r;
}
} // namespace

Engine& Engine::Get() {
    static Engine e;
    return e;
}

void Engine::Reset() {
    Engine& e = Get();
    SceneManager::Get().Reset();
    // Destroys are flushed before the scheduler and the queue are cleared, so work that OnDestroy
    // hooks leave there is dropped too.
    ObjectTracker::Get().FlushDestroys();
    Scheduler::Get().Clear();
    ObjectTracker::Get().Clear();
    MainThreadQueue::Get().Clear();
    for (IFrameSystem* s : e.m_systems) s->Reset();
    Time::Reset();
    e.m_paused = false;
    e.m_quit = false;
    e.pauseChanged.Clear();
    e.quitting.Clear();
}

void Engine::AddSystem(IFrameSystem* system) {
    if (std::find(m_systems.begin(), m_systems.end(), system) != m_systems.end()) return;
    m_systems.push_back(system);
    m_sorted = false;
}

void Engine::RemoveSystem(IFrameSystem* system) { std::erase(m_systems, system); }

void Engine::EndCallbacks(GameObject* root) {
    if (!root) return;
    std::unordered_set<const Object*> objects;
    std::vector<const GameObject*> walk{root};
    // Walks by index because children are appended to the same vector during the loop, which would
    // invalidate iterators.
    for (size_t i = 0; i < walk.size(); ++i) {
        objects.insert(walk[i]);
        for (const auto& c : walk[i]->components()) objects.insert(c.get());
        for (const auto& ch : walk[i]->children()) walk.push_back(ch.get());
    }
    Scheduler::Get().EndCallbacksOf(objects);
    const auto systems = m_systems;
    for (IFrameSystem* s : systems) s->EndCallbacksOf(objects);
}

// A system removed during the frame (and perhaps deleted) is not called again.
bool Engine::IsRegistered(const IFrameSystem* system) const {
    return std::find(m_systems.begin(), m_systems.end(), system) != m_systems.end();
}

void Engine::SortSystems() {
    if (m_sorted) return;
    // Stable, so systems of equal order keep the order in which they were added.
    std::stable_sort(m_systems.begin(), m_systems.end(),
                     [](const IFrameSystem* a, const IFrameSystem* b) { return a->Order() < b->Order(); });
    m_sorted = true;
}

void Engine::Tick(float dt) {
    if (m_paused) return;
    SortSystems();
    // A step of 2 seconds becomes 1/3, and a negative one becomes 0.
    dt = std::clamp(dt, 0.0f, kMaxDeltaTime);
    Time::Advance(dt);
    MainThreadQueue::Get().Drain();
    // Iterating a copy lets systems add or remove others during a call. One added after this point
    // gets its first call in EndFrame below.
    const auto systems = m_systems;
    for (IFrameSystem* s : systems)
        if (IsRegistered(s)) s->PreUpdate(dt);
    SceneManager::Get().StepAsync();
    Runner().RunUpdate();
    Scheduler::Get().Step();
    for (IFrameSystem* s : systems)
        if (IsRegistered(s)) s->Update(dt);
    Runner().RunLateUpdate();
    ObjectTracker::Get().FlushDestroys();
    SceneManager::Get().ApplyPending();
    // Applying a pending scene change can queue further destroys, so they are flushed again before
    // EndFrame.
    ObjectTracker::Get().FlushDestroys();
    // Systems that joined during the frame end it too: a scene activated
    // just now is laid out before it is first drawn.
    const auto ending = m_systems;
    for (IFrameSystem* s : ending)
        if (IsRegistered(s)) s->EndFrame();
    Scheduler::Get().PurgeStopped();
    ObjectTracker::Get().ReleaseGraveyard();
}

void Engine::SetPaused(bool paused) {
    if (m_paused == paused) return;
    if (paused) {
        // Handlers run before the flush, so state they change on the way to the background is
        // still included in it.
        pauseChanged.Invoke(true);
        FlushAll();
        m_paused = true;
    } else {
        m_paused = false;
        pauseChanged.Invoke(false);
    }
}

void Engine::FlushAll() {
    for (IFrameSystem* s : m_systems) s->Flush();
}

void Engine::Quit() {
    if (m_quit) return;
    // Set first, so a quitting handler that calls Quit again returns at once.
    m_quit = true;
    quitting.Invoke();
    FlushAll();
}

} // namespace engine
