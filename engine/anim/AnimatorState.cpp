/*
 * Holds one clip's data: AddEvent and the visual setters fill it in and chain, and the owning
 * Animator reads the events and calls Apply with progress from 0 to 1.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace engine {

AnimatorState::AnimatorState(Animator& owner, std::string name, float duration, bool loop)
    : m_owner(owner), m_name(std::move(name)), m_duration(std::max(duration, 0.0f)), m_loop(loop) {}

AnimatorState& AnimatorState::AddEvent(float time, std::string method, std::string arg) {
    time = std::clamp(time, 0.0f, m_duration);
    // upper_bound keeps events of equal time in the order added and the list sorted, which
    // Animator::RaiseEvents relies on to stop early. In a 0.25 s clip, time 0.3 becomes 0.25.
    const auto pos = std::upper_bound(m_events.begin(), m_events.end(), time,
                                      [](float t, const Event& e) { return t < e.time; });
    m_events.insert(pos, Event{time, std::move(method), std::move(arg)});
    return *this;
}

AnimatorState& AnimatorState::OnApply(ApplyFn fn) {
    if (fn) m_apply.push_back(std::move(fn));
    return *this;
}

AnimatorState& AnimatorState::Scale(float from, float to, Ease ease) {
    Animator* owner = &m_owner;
    return OnApply([owner, from, to, ease](float t) {
        owner->transform().SetLocalScale(from + (to - from) * EvaluateEase(ease, t));
    });
}

void AnimatorState::Apply(float normalized) const {
    for (const auto& fn : m_apply) fn(normalized);
}

} // namespace engine
