#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenCore::AddTarget(Owner target) {
    if (target.Bound()) m_targets.push_back(std::move(target));
}

bool TweenCore::IsTarget(const Object* obj) const {
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [obj](const Owner& t) { return t.Key() == obj && t.Alive(); });
}

bool TweenCore::IsTargetIn(const std::unordered_set<const Object*>& objects) const {
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [&](const Owner& t) { return objects.count(t.Key()) && t.Alive(); });
}

bool TweenCore::TargetAlive() const {
    return std::all_of(m_targets.begin(), m_targets.end(), [](const Owner& t) { return t.Alive(); });
}

float TweenCore::FullDuration() const {
    if (loops < 0) return kInfinite;
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

int TweenCore::CompletedLoops() const {
    if (m_completed) return std::max(loops, 1);
    return m_loop;
}

float TweenCore::Eased(float t) const { return customEase ? customEase(t) : EvaluateEase(ease, t, overshoot); }

float TweenCore::LoopProgress(int loop, float t) const {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return Eased(t);
}

bool TweenCore::Raise(const Callback& cb) {
    if (!cb) return !killed;
    const Callback copy = cb;
    copy();
    return !killed;
}

// A tween with a length shows nothing until its first instant has passed, so
// a tween placed right after another in a sequence does not fight it for the
// value at the shared instant.
bool TweenCore::BeforeStart(float position) const {
    return position < delay || (duration > 0 && position <= delay);
}

void TweenCore::SplitPosition(float position, int& loop, float& t) const {
    if (duration <= 0) {
        loop = loops > 0 ? loops - 1 : 0;
        t = 1;
        return;
    }
    const float pos = position - delay;
    const float whole = std::floor(pos / duration);
    loop = static_cast<int>(whole);
    float local = pos - whole * duration;
    // The instant a loop ends belongs to that loop, not to the next.
    if (loop > 0 && local <= 0) {
        --loop;
        local = duration;
    }
    if (loops > 0 && loop >= loops) {
        loop = loops - 1;
        local = duration;
    }
    t = std::clamp(local / duration, 0.0f, 1.0f);
}

void TweenCore::Rewind() {
    if (m_started && !m_rewound) RewindValues();
    m_rewound = true;
    m_loop = 0;
    m_completed = false;
    m_elapsed = 0;
    m_lastGoto = -1;
}

void TweenCore::Goto(float position, bool callbacks) {
    if (killed || !TargetAlive()) return;
    const float full = FullDuration();
    position = std::clamp(position, 0.0f, full);
    if (BeforeStart(position)) {
        Rewind();
        m_elapsed = position;
        m_lastGoto = position;
        return;
    }
    m_elapsed = position;
    m_lastGoto = position;
    if (!m_started) {
        m_started = true;
        Startup();
        if (callbacks && !Raise(onStart)) return;
    }
    int loop = 0;
    float t = 0;
    SplitPosition(position, loop, t);
    m_rewound = false;
    // Each loop passed since the last update is shown to its end and
    // reported before the next one begins.
    for (; m_loop < loop; ++m_loop) {
        ApplyAt(m_loop, 1, callbacks);
        if (killed || (callbacks && !Raise(onStepComplete))) return;
    }
    m_loop = loop;
    ApplyAt(loop, t, callbacks);
    if (killed) return;
    if (callbacks && onUpdate) {
        onUpdate();
        if (killed) return;
    }
    const bool done = position >= full;
    if (done && !m_completed) {
        m_completed = true;
        if (callbacks && Raise(onStepComplete)) Raise(onComplete);
    } else if (!done) {
        m_completed = false;
    }
}

} // namespace engine
