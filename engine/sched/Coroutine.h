#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

namespace engine {

// What the innermost frame of a running sequence is waiting for. One state is
// shared by a coroutine and every sub-sequence it awaits.
struct CoroutineState {
    enum class Wait { None, Frame, Seconds, Until };
    std::coroutine_handle<> leaf;
    Wait wait = Wait::None;
    int64_t suspendFrame = 0;
    double resumeAt = 0;
    std::function<bool()> until;
    // Another object the wait reads; the sequence ends if it goes first.
    Owner watched{noOwner};
    bool done = false;
    bool running = false;
    bool cancelled = false;

    void Suspend(std::coroutine_handle<> h, Wait w);
    void SuspendUntil(std::coroutine_handle<> h, std::function<bool()> predicate, Owner watch = noOwner);
    bool Ready() const;
};

// A timed step sequence: a C++20 coroutine started with
// Component::StartCoroutine and resumed by the frame loop.
//   co_await WaitForSeconds(0.5f); co_await NextFrame(); co_await Sub();
// Its owner is the component that started it; other objects it uses are held
// as Ref and read through Alive or WaitOn, never as raw pointers kept across
// a wait.
class Coroutine {
public:
    struct promise_type {
        CoroutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation && !(p.state && p.state->cancelled)) return p.continuation;
                if (p.state) p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : m_h(h) {}
    Coroutine(Coroutine&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Release();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Release(); }

    Handle handle() const { return m_h; }
    bool Valid() const { return static_cast<bool>(m_h); }

    // Awaiting a sequence runs it at once as a sub-sequence; the awaiting one
    // continues when it has finished.
    bool await_ready() const noexcept { return !m_h || m_h.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        m_h.promise().state = parent.promise().state;
        m_h.promise().continuation = parent;
        return m_h;
    }
    void await_resume() const noexcept {}

private:
    void Release() {
        if (m_h) m_h.destroy();
        m_h = {};
    }
    Handle m_h;
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// With GCC 12, a capturing lambda written inside the co_await expression is
// destroyed twice; build the awaitable first and await it by name:
//   WaitUntil arrived([reply] { return reply->done; });
//   co_await arrived;
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::Handle h);
    void await_resume() const noexcept {}
};

// Reads another object through its weak handle: continues at once with the
// object if it lives, and ends the sequence there if it is gone (nothing after
// the await runs). The reference holds until the sequence's next wait.
//   Panel& panel = co_await Alive(m_panel);
template <class T>
class Alive {
public:
    explicit Alive(Ref<T> ref) : m_ref(std::move(ref)) {}
    bool await_ready() const { return m_ref.Get() != nullptr; }
    void await_suspend(Coroutine::Handle h) const { h.promise().state->cancelled = true; }
    T& await_resume() const { return *m_ref.Get(); }

private:
    Ref<T> m_ref;
};

// Waits until `until` holds for another object, read through its weak handle,
// then continues with it; if the object is destroyed first, the sequence ends
// there. Built by name first (see WaitUntil):
//   WaitOn settled(m_board, [](Board& b) { return b.settled; });
//   Board& board = co_await settled;
template <class T>
class WaitOn {
public:
    WaitOn(Ref<T> ref, std::type_identity_t<std::function<bool(T&)>> until)
        : m_ref(std::move(ref)), m_until(std::move(until)) {}
    bool await_ready() const {
        T* p = m_ref.Get();
        return p && m_until(*p);
    }
    void await_suspend(Coroutine::Handle h) const {
        CoroutineState* s = h.promise().state;
        if (!m_ref) {
            s->cancelled = true;
            return;
        }
        s->SuspendUntil(
            h,
            [ref = m_ref, until = m_until] {
                T* p = ref.Get();
                return p && until(*p);
            },
            Owner(m_ref));
    }
    T& await_resume() const { return *m_ref.Get(); }

private:
    Ref<T> m_ref;
    std::function<bool(T&)> m_until;
};

} // namespace engine
