/*
 * Collects the conditions and exit time of one transition through chained calls; Animator::Allows
 * then requires all of them together, so Greater 2 plus Less 5 on one int passes 3 and 4.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>

namespace engine {

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
    m_conditions.push_back({Condition::Kind::Trigger, std::move(trigger)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenInt(std::string parameter, Compare compare, int value) {
    m_conditions.push_back({Condition::Kind::Int, std::move(parameter), compare, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
    m_conditions.push_back({Condition::Kind::Bool, std::move(parameter), Compare::Equals, 0, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalized) {
    // Without this flag a transition with conditions ignores time, and one without conditions
    // waits for 1; with it the given time applies in both cases.
    m_hasExitTime = true;
    m_exitTime = std::max(normalized, 0.0f);
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool can) {
    m_toSelf = can;
    return *this;
}

bool AnimatorTransition::Uses(const std::string& parameter) const {
    return std::any_of(m_conditions.begin(), m_conditions.end(),
                       [&](const Condition& c) { return c.parameter == parameter; });
}

} // namespace engine
