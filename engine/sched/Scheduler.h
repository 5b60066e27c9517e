#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

namespace engine {

class Component;

// Runs the frame's timed work after the components' Update: coroutine steps,
// named delayed calls and plain timers.
class Scheduler {
public:
    static Scheduler& Get();

    using CoroutineId = int64_t;
    CoroutineId Start(Component* owner, Coroutine co);
    void Stop(CoroutineId id);
    void StopAll(const Component* owner);
    size_t RunningCount() const;

    void Invoke(Component* owner, const std::string& method, float delay, float repeatRate = -1);
    void CancelInvoke(const Component* owner, const std::string& method); // empty name: all
    bool IsInvoking(const Component* owner, const std::string& method) const;

    // A plain timer; skipped if its owner was destroyed first.
    void After(float delay, std::function<void()> fn, Owner owner);

    // Ends every sequence, invocation and timer owned by one of `owners`
    // (an object returned to a pool keeps nothing running).
    void EndCallbacksOf(const std::unordered_set<const Object*>& owners);

    void Step();
    // Frees the frames of stopped sequences now, before their owners' memory goes.
    void PurgeStopped();
    void Clear();

private:
    struct Running {
        CoroutineId id;
        const Component* ownerKey;
        Ref<Component> owner;
        Coroutine root;
        std::unique_ptr<CoroutineState> state;
    };
    struct Invocation {
        int64_t id;
        const Component* ownerKey;
        Ref<Component> owner;
        std::string method;
        double due;
        float period;
        int64_t addedFrame;
        bool cancelled = false;
    };
    struct Timer {
        double due;
        int64_t addedFrame;
        std::function<void()> fn;
        Owner owner;
    };

    void Resume(Running& r);
    void StepCoroutines();
    void StepInvokes();
    void StepTimers();

    std::vector<std::unique_ptr<Running>> m_running;
    std::vector<Invocation> m_invokes;
    std::vector<Timer> m_timers;
    CoroutineId m_nextId = 1;
};

} // namespace engine
