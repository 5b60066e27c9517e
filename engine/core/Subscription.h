#pragma once
#include <memory>
#include <utility>

namespace engine {

// A subscription to an event held by something that is no scene object (a
// service, a renderer, a test): the handler is removed when the handle goes,
// so it can never be called after its holder. Moving hands the subscription
// over; the handle may outlive the event (it then does nothing).
class Subscription {
public:
    // What an event keeps per handler: cleared when its handle lets go.
    struct Slot {
        bool removed = false;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : m_slot(std::move(slot)) {}
    Subscription(Subscription&& o) noexcept : m_slot(std::exchange(o.m_slot, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_slot = std::exchange(o.m_slot, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now.
    void Reset() {
        if (auto s = m_slot.lock()) s->removed = true;
        m_slot.reset();
    }
    // Still subscribed to an event that still exists.
    bool Active() const {
        const auto s = m_slot.lock();
        return s && !s->removed;
    }

private:
    std::weak_ptr<Slot> m_slot;
};

} // namespace engine
