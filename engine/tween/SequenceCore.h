#pragma once
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks. Children are owned by the
// TweenSystem and freed with their sequence.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    struct Item {
        float at = 0;
        TweenCore* tween = nullptr; // null for a callback
        Callback callback;
    };

    // Places a child or callback at `at`; items keep their time order.
    void Insert(float at, TweenCore* tween, Callback callback);
    // Extends the timeline by a gap that Join counts as the item added last.
    void AppendGap(float seconds);
    // Moves every item later by `seconds` (a prepended gap or tween).
    void ShiftAll(float seconds);
    // The start of the item placed last (where Join puts the next one).
    float LastInsertAt() const { return m_lastInsertAt; }
    const std::vector<Item>& items() const { return m_items; }

protected:
    void Startup() override {}
    void ApplyAt(int loop, float t, bool callbacks) override;
    void RewindValues() override;

private:
    float MapTime(int loop, float t) const;
    void MoveTo(float time, bool callbacks);
    bool MoveForward(float time, bool callbacks);
    bool MoveBackward(float time, bool callbacks);
    void RewindChildren();

    std::vector<Item> m_items;
    float m_lastInsertAt = 0;
    float m_pos = -1; // sequence time last shown; -1: before anything
    int m_seqLoop = 0;
};

} // namespace engine
