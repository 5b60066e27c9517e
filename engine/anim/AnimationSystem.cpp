/*
 * Advances the registered clients once per engine update, through plain pointers it does not own,
 * so a client has to unregister before it dies. Clients may come and go during the pass: removals
 * leave null slots that are swept afterwards.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

namespace engine {

AnimationSystem& AnimationSystem::Get() {
    static AnimationSystem s;
    return s;
}

AnimationSystem::AnimationSystem() {
    m_clients.reserve(64);
    Engine::Get().AddSystem(this);
}

AnimationSystem::~AnimationSystem() { Engine::Get().RemoveSystem(this); }

void AnimationSystem::Register(Client* c) {
    if (std::find(m_clients.begin(), m_clients.end(), c) == m_clients.end()) m_clients.push_back(c);
}

void AnimationSystem::Unregister(Client* c) {
    const auto it = std::find(m_clients.begin(), m_clients.end(), c);
    if (it == m_clients.end()) return;
    // Erasing during the pass would shift the rest down: if A of A, B, C removed itself, B would
    // move to slot 0 and be skipped.
    if (m_updating)
        *it = nullptr;
    else
        m_clients.erase(it);
}

size_t AnimationSystem::Count() const {
    return static_cast<size_t>(std::count_if(m_clients.begin(), m_clients.end(), [](Client* c) { return c; }));
}

void AnimationSystem::Update(float dt) {
    m_updating = true;
    // Ones enabled during this pass start with the next frame.
    const size_t n = m_clients.size();
    // Walks by index because a Register during the pass can reallocate the vector and invalidate
    // iterators.
    for (size_t i = 0; i < n; ++i)
        if (Client* c = m_clients[i]) c->AdvanceAnimation(dt);
    m_updating = false;
    std::erase(m_clients, nullptr);
}

void AnimationSystem::Reset() {
    if (m_updating)
        std::fill(m_clients.begin(), m_clients.end(), nullptr);
    else
        m_clients.clear();
}

} // namespace engine
