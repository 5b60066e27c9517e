#pragma once
#include <atomic>

namespace engine {

// Marks each step of a durable write: a temporary file made, filled, synced
// and renamed into place; a preference transaction begun, filled and
// committed. A test installs a hook that stops the process at exactly one of
// them to see what a kill there leaves; with no hook a step costs one load.
class WriteProbe {
public:
    using Hook = void (*)(const char* step);

    static void SetHook(Hook hook) { s_hook.store(hook, std::memory_order_relaxed); }
    static void Hit(const char* step) {
        if (Hook h = s_hook.load(std::memory_order_relaxed)) h(step);
    }

private:
    static inline std::atomic<Hook> s_hook{nullptr};
};

} // namespace engine
