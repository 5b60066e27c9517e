/*
 * Holds the deferring state per thread, so one thread's Deferring scope does not change how Take()
 * waits on another.
 */
#include "engine/render/FontLock.h"

namespace engine {
namespace {

thread_local int t_deferring = 0;
thread_local bool t_deferred = false;

} // namespace

FontLock::Deferring::Deferring() {
    // Only the outermost scope clears the flag, so a nested one keeps an earlier refusal.
    if (t_deferring++ == 0) t_deferred = false;
}

FontLock::Deferring::~Deferring() { --t_deferring; }

bool FontLock::Deferring::deferred() const { return t_deferred; }

bool FontLock::Take(std::unique_lock<std::mutex>& fonts) {
    if (t_deferring == 0) {
        fonts.lock();
        return true;
    }
    if (fonts.try_lock()) return true;
    t_deferred = true;
    return false;
}

} // namespace engine
