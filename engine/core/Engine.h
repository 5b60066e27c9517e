#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

class GameObject;
class Object;
class SceneManager;

// A facility that takes part in the frame (tweens, animators, UI input,
// physics, the preference commit). Lower `order` runs first within a phase.
class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual int Order() const { return 0; }
    // Before the components' Update: input dispatch.
    virtual void PreUpdate(float /*dt*/) {}
    // After Update and the scheduled steps: tweens, animations, physics.
    virtual void Update(float /*dt*/) {}
    // Once the frame's destroys are done: commits, bookkeeping.
    virtual void EndFrame() {}
    // The app is going to the background or is quitting: flush state now.
    virtual void Flush() {}
    // Drops every running item (scene objects are gone; tests reset).
    virtual void Reset() {}
    // Ends the running items bound to any of these live objects.
    virtual void EndCallbacksOf(const std::unordered_set<const Object*>& /*objects*/) {}
};

// The one frame loop. Desktop and headless runners call Tick once per frame.
class Engine {
public:
    static Engine& Get();
    // Destroys every object and scene, clears schedulers and systems' state:
    // each test starts from a fresh process state.
    static void Reset();

    void Tick(float dt);

    void AddSystem(IFrameSystem* system);
    void RemoveSystem(IFrameSystem* system);

    // Pause as the phone reports it: while paused no frame runs, and the
    // time spent paused never reaches Time::deltaTime.
    void SetPaused(bool paused);
    bool Paused() const { return m_paused; }
    Action<bool> pauseChanged; // true when going to the background

    void Quit();
    bool QuitRequested() const { return m_quit; }
    Action<> quitting;

    // Flushes every system (pause, quit).
    void FlushAll();

    // Ends every tween, invocation, sequence and timer bound to `root`, its
    // descendants or their components, so an object reused later (a pooled
    // card) receives nothing its earlier use started. Events stay subscribed.
    void EndCallbacks(GameObject* root);

    // The longest frame step the game sees, as phone engines clamp it.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

private:
    Engine() = default;
    std::vector<IFrameSystem*> m_systems;
    bool m_paused = false;
    bool m_quit = false;
    bool m_sorted = true;
    void SortSystems();
    bool IsRegistered(const IFrameSystem* system) const;
};

} // namespace engine
