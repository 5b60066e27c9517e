#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// The state of one running tween or sequence, owned by the TweenSystem and
// reached by callers through Tween handles. Positions are on the tween's full
// timeline: the delay, then `loops` runs of `duration`.
class TweenCore {
public:
    using Callback = std::function<void()>;
    static constexpr float kInfinite = std::numeric_limits<float>::infinity();

    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0;
    float duration = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::function<float(float)> customEase;
    bool relative = false;
    bool paused = false;

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // One more object whose destruction ends the tween (noOwner adds none).
    void AddTarget(Owner target);
    bool HasTarget() const { return !m_targets.empty(); }
    // `obj` is one of the targets, and alive.
    bool IsTarget(const Object* obj) const;
    bool IsTargetIn(const std::unordered_set<const Object*>& objects) const;
    // Every target is still alive (true without any).
    bool TargetAlive() const;

    // Moves to a position on the full timeline, applying values and (when
    // asked) raising callbacks on the way.
    void Goto(float position, bool callbacks);
    // Back to the start value without callbacks; start values are kept.
    void Rewind();
    // The start value becomes the given end value and the end the current value.
    virtual bool MakeFrom() { return false; }

    float FullDuration() const;
    float Elapsed() const { return m_elapsed; }
    float LastGoto() const { return m_lastGoto; }
    int CompletedLoops() const;
    bool Started() const { return m_started; }
    bool Completed() const { return m_completed; }

    // Bookkeeping of the TweenSystem.
    bool killed = false;
    bool pendingComplete = false;
    TweenCore* parent = nullptr; // the sequence this one is nested in
    uint32_t slot = 0;

protected:
    // Captures start values when the tween first starts.
    virtual void Startup() = 0;
    // Shows the tween at progress `t` (0..1) of loop number `loop`.
    virtual void ApplyAt(int loop, float t, bool callbacks) = 0;
    // Shows the start values again.
    virtual void RewindValues() { ApplyAt(0, 0, false); }

    // Eased progress of the loop, reversed on the backward legs of a yoyo.
    float LoopProgress(int loop, float t) const;
    float Eased(float t) const;
    // Raises a rare callback on a copy, so it may replace itself; false when
    // the tween was killed in it.
    bool Raise(const Callback& cb);

    bool m_started = false;
    bool m_completed = false;
    float m_elapsed = 0;
    float m_lastGoto = -1;
    int m_loop = 0;
    bool m_rewound = true;

private:
    bool BeforeStart(float position) const;
    void SplitPosition(float position, int& loop, float& local) const;

    std::vector<Owner> m_targets;
};

} // namespace engine
