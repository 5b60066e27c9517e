#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Subscription.h"

namespace engine {

// A delegate list whose every handler is bound to its owner:
//   onClick.Add(this, [this] { ... });        // dies with this object
//   m_sub = changed.Subscribe([this] { ... }); // dies with the handle m_sub
//   quitting.Add(noOwner, [] { ... });         // said on purpose
// A handler whose owner was destroyed is skipped and dropped. A raise calls
// the handlers present when it starts that are still there when their turn
// comes: one added meanwhile waits for the next raise, one removed meanwhile
// (or whose owner died, or whose handle went) is not called.
template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Action() = default;
    // Copying would share handlers between two events; moving keeps them.
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    Action(Action&&) noexcept = default;
    Action& operator=(Action&&) noexcept = default;

    // A handler that runs while `owner` lives; the token removes it earlier.
    Token Add(Owner owner, Handler h) {
        if (!h || !owner.Alive()) return 0;
        return Push(std::move(owner), std::move(h))->token;
    }
    // A handler that runs while the returned handle lives.
    [[nodiscard]] Subscription Subscribe(Handler h) {
        if (!h) return {};
        return Subscription(Push(noOwner, std::move(h)));
    }
    void Remove(Token t) {
        for (const auto& e : m_entries)
            if (e->token == t) e->removed = true;
        Prune();
    }
    void Clear() {
        for (const auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }
    // Handlers that would be called now.
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : m_entries) n += e->Live() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        Prune();
        if (m_entries.empty()) return;
        // Works on a copy: handlers may add or remove handlers, and may end
        // the object holding this event, while it runs.
        const auto copy = m_entries;
        for (const auto& e : copy)
            if (e->Live()) e->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry : Subscription::Slot {
        Entry(Token t, Owner o, Handler h) : token(t), owner(std::move(o)), handler(std::move(h)) {}
        bool Live() const { return !removed && owner.Alive(); }
        Token token;
        Owner owner;
        Handler handler;
    };

    std::shared_ptr<Entry> Push(Owner owner, Handler h) {
        Prune();
        auto e = std::make_shared<Entry>(m_next++, std::move(owner), std::move(h));
        m_entries.push_back(e);
        return e;
    }
    void Prune() const {
        std::erase_if(m_entries, [](const auto& e) { return !e->Live(); });
    }

    mutable std::vector<std::shared_ptr<Entry>> m_entries; // pruned on the way
    Token m_next = 1;
};

} // namespace engine
