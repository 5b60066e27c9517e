#pragma once
#include <string>
#include <vector>

namespace engine {

// A way from one state (or from any state) to another, taken when all its
// conditions hold and, if it has an exit time, once the source state has
// played that far. A transition with neither conditions nor exit time is
// taken when the source state has played once through.
class AnimatorTransition {
public:
    enum class Compare { Equals, NotEquals, Greater, Less };
    struct Condition {
        enum class Kind { Trigger, Int, Bool } kind;
        std::string parameter;
        Compare compare = Compare::Equals;
        int value = 0;
        bool flag = false;
    };

    // `from` empty: from any state.
    AnimatorTransition(std::string from, std::string to) : m_from(std::move(from)), m_to(std::move(to)) {}

    AnimatorTransition& OnTrigger(std::string trigger);
    AnimatorTransition& WhenInt(std::string parameter, int value) {
        return WhenInt(std::move(parameter), Compare::Equals, value);
    }
    AnimatorTransition& WhenInt(std::string parameter, Compare compare, int value);
    AnimatorTransition& WhenBool(std::string parameter, bool value);
    // Only once the source state's normalized time reached `normalized`
    // (1: one full play).
    AnimatorTransition& AfterExitTime(float normalized = 1.0f);
    // For transitions from any state: whether one may restart the state it
    // leads to (off by default, so a held parameter does not restart it every frame).
    AnimatorTransition& CanTransitionToSelf(bool can);

    const std::string& from() const { return m_from; }
    const std::string& to() const { return m_to; }
    bool fromAnyState() const { return m_from.empty(); }
    const std::vector<Condition>& conditions() const { return m_conditions; }
    bool hasExitTime() const { return m_hasExitTime || m_conditions.empty(); }
    float exitTime() const { return m_hasExitTime ? m_exitTime : 1.0f; }
    bool canTransitionToSelf() const { return m_toSelf; }
    bool Uses(const std::string& parameter) const;

private:
    std::string m_from, m_to;
    std::vector<Condition> m_conditions;
    bool m_hasExitTime = false;
    float m_exitTime = 1;
    bool m_toSelf = false;
};

} // namespace engine
