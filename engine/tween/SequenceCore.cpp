/*
 * Plays a sorted list of child tweens and callbacks as one tween. ApplyAt turns a loop and its
 * progress into sequence time, and MoveTo walks the items forward or backward from m_pos, sending
 * children to their local time and raising the callbacks passed. m_seqLoop remembers the loop last
 * shown, so that crossed loops are finished first. Any callback may kill the sequence, so each
 * walk stops as soon as that happens.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {
namespace {
// For a child at 1.0 lasting 0.5, time 1.2 gives 0.2 and time 3 gives 0.5, its end.
float ChildTime(const SequenceCore::Item& item, float time) {
    return std::clamp(time - item.at, 0.0f, item.tween->FullDuration());
}
} // namespace

SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Insert(float at, TweenCore* tween, Callback callback) {
    at = std::max(at, 0.0f);
    // upper_bound puts a new item after those at the same time, so ties play in the order they
    // were added.
    const auto pos = std::upper_bound(m_items.begin(), m_items.end(), at,
                                      [](float t, const Item& i) { return t < i.at; });
    m_items.insert(pos, Item{at, tween, std::move(callback)});
    m_lastInsertAt = at;
    const float end = at + (tween ? tween->FullDuration() : 0.0f);
    duration = std::max(duration, end);
}

void SequenceCore::AppendGap(float seconds) {
    // After a gap appended at 2, Join places its tween at 2, where the gap begins.
    m_lastInsertAt = duration;
    duration += seconds;
}

void SequenceCore::ShiftAll(float seconds) {
    for (Item& i : m_items) i.at += seconds;
    m_lastInsertAt += seconds;
    duration += seconds;
}

float SequenceCore::MapTime(int loop, float t) const {
    // With a duration of 2 and linear ease, t = 0.25 on loop 1 maps to 1.5, and t = 1 maps to 0.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    if (ease != Ease::Linear || customEase) t = Eased(t);
    return t * duration;
}

void SequenceCore::ApplyAt(int loop, float t, bool callbacks) {
    // Loops crossed since the last frame are played out to their ends first,
    // so no callback of theirs is skipped.
    while (m_seqLoop < loop) {
        // TweenCore::Goto may have shown this end already; m_pos then equals the target time, so
        // no callback is raised twice.
        MoveTo(MapTime(m_seqLoop, 1), callbacks);
        if (killed) return;
        ++m_seqLoop;
        // A yoyo loop begins where the last one ended, so its children stay as they are.
        if (loopType != LoopType::Yoyo) RewindChildren();
    }
    m_seqLoop = loop;
    MoveTo(MapTime(loop, t), callbacks);
}

void SequenceCore::MoveTo(float time, bool callbacks) {
    const bool alive = time >= m_pos ? MoveForward(time, callbacks) : MoveBackward(time, callbacks);
    if (alive) m_pos = time;
}

bool SequenceCore::MoveForward(float time, bool callbacks) {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.at > time) break;
        if (!item.tween) {
            // Forward covers times after m_pos up to and including time; MoveBackward includes
            // time but not m_pos. A callback at the turning point is therefore not raised again on
            // the way back.
            if (callbacks && item.at > m_pos && !Raise(item.callback)) return false;
            continue;
        }
        const float ct = ChildTime(item, time);
        // Skipping a child already at this time keeps a finished one from overwriting a value that
        // a later child now drives.
        if (ct != item.tween->LastGoto()) item.tween->Goto(ct, callbacks);
        if (killed) return false;
    }
    return true;
}

bool SequenceCore::MoveBackward(float time, bool callbacks) {
    for (size_t i = m_items.size(); i-- > 0;) {
        const Item& item = m_items[i];
        if (!item.tween) {
            if (callbacks && item.at >= time && item.at < m_pos && !Raise(item.callback)) return false;
            continue;
        }
        // A child not reached yet must stay untouched: Goto(0) would start one that has neither
        // length nor delay.
        if (!item.tween->Started()) continue;
        const float ct = ChildTime(item, time);
        if (ct != item.tween->LastGoto()) item.tween->Goto(ct, callbacks);
        if (killed) return false;
    }
    return true;
}

// Latest first, so where children share a value the earliest one's start wins.
void SequenceCore::RewindChildren() {
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_items[i].tween) m_items[i].tween->Rewind();
    // -1 lies before 0, so a callback placed at 0 is raised again on the next pass.
    m_pos = -1;
}

void SequenceCore::RewindValues() {
    RewindChildren();
    // With an old loop number left here, ApplyAt would not play out the loops crossed after a
    // rewind.
    m_seqLoop = 0;
}

} // namespace engine
