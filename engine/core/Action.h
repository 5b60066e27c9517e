#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A delegate list. Add returns a token for Remove; raising works on a copy,
// so handlers may add or remove handlers (themselves included) while it runs.
template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler h) {
        const Token t = m_next++;
        m_handlers.emplace_back(t, std::move(h));
        return t;
    }
    void Remove(Token t) {
        std::erase_if(m_handlers, [t](const auto& e) { return e.first == t; });
    }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    size_t Count() const { return m_handlers.size(); }

    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        const auto copy = m_handlers;
        for (const auto& e : copy) e.second(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<std::pair<Token, Handler>> m_handlers;
    Token m_next = 1;
};

} // namespace engine
