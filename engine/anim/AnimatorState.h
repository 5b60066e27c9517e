#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Animator;

// One clip of an Animator: a length, whether it loops, the animation events
// it raises and the visuals it drives while it plays.
class AnimatorState {
public:
    // Normalized time within the current loop, 0..1.
    using ApplyFn = std::function<void(float normalized)>;

    struct Event {
        float time; // seconds into the clip
        std::string method;
        std::string arg;
    };

    AnimatorState(Animator& owner, std::string name, float duration, bool loop);

    const std::string& name() const { return m_name; }
    float duration() const { return m_duration; }
    bool loop() const { return m_loop; }

    // Calls `method` (with `arg`) on the components of the animator's object
    // when playback reaches `time` seconds (each loop, for a looping clip).
    AnimatorState& AddEvent(float time, std::string method, std::string arg = {});
    // Drives a visual from the clip's progress (scale, alpha, position...).
    AnimatorState& OnApply(ApplyFn fn);
    // Uniform scale of the animator's own object from `from` to `to`.
    AnimatorState& Scale(float from, float to, Ease ease = Ease::Linear);

    const std::vector<Event>& events() const { return m_events; }
    void Apply(float normalized) const;

private:
    Animator& m_owner;
    std::string m_name;
    float m_duration;
    bool m_loop;
    std::vector<Event> m_events; // by time
    std::vector<ApplyFn> m_apply;
};

} // namespace engine
