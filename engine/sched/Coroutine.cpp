/*
 * Turns a co_await into a note in the sequence's CoroutineState: which frame to resume and what it
 * waits for. The await_suspend functions write that note, Ready tests it, and the scheduler
 * resumes leaf once it holds. An exception is logged and ends the sequence.
 */
#include "engine/sched/Coroutine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void CoroutineState::Suspend(std::coroutine_handle<> h, Wait w) {
    leaf = h;
    wait = w;
    suspendFrame = Time::frameCount();
}

void CoroutineState::SuspendUntil(std::coroutine_handle<> h, std::function<bool()> predicate, Owner watch) {
    Suspend(h, Wait::Until);
    until = std::move(predicate);
    watched = std::move(watch);
}

bool CoroutineState::Ready() const {
    if (done || cancelled) return false;
    // A wait always lasts at least until the next frame.
    if (Time::frameCount() <= suspendFrame) return false;
    switch (wait) {
    case Wait::None:
    case Wait::Frame: return true;
    // The tiny slack keeps rounding in resumeAt from costing an extra frame.
    case Wait::Seconds: return Time::time() >= resumeAt - 1e-9;
    // An empty predicate counts as never true.
    case Wait::Until: return until && until();
    }
    return false;
}

void Coroutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("coroutine stopped by exception: ") + e.what());
    } catch (...) {
        Log::Error("coroutine stopped by an unknown exception");
    }
    // The whole chain ends: nothing above a failed step can run meaningfully.
    if (state) {
        // FinalAwaiter runs next and would resume the awaiting sequence; cancelled is what stops
        // it.
        state->cancelled = true;
        state->done = true;
    }
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    CoroutineState* s = h.promise().state;
    s->Suspend(h, CoroutineState::Wait::Seconds);
    s->resumeAt = Time::time() + seconds;
}

void NextFrame::await_suspend(Coroutine::Handle h) const {
    h.promise().state->Suspend(h, CoroutineState::Wait::Frame);
}

void WaitUntil::await_suspend(Coroutine::Handle h) { h.promise().state->SuspendUntil(h, std::move(predicate)); }

} // namespace engine
