#pragma once
#include <functional>

#include "engine/core/Owner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class TweenCore;

// A weak handle to a running tween. Settings chain:
//   Tweens::DOScale(t, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete(...);
// Once the tween has completed or been killed the handle is inert: every
// setter does nothing and every query reads "not active".
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(TweenSystem::Id id) : m_id(id) {}

    // Not yet completed or killed.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    // Seconds before the first loop starts (counted once, not per loop).
    Tween& SetDelay(float seconds);
    // `loops` runs in all; -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // `overshoot` is the overshoot of Back curves and the amplitude of Elastic ones.
    Tween& SetEase(Ease ease, float overshoot);
    // A curve of our own: linear progress 0..1 in, eased progress out.
    Tween& SetEase(std::function<float(float)> curve);
    // The end value is an offset from the value the tween starts at.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one; the target jumps to the
    // given value at once. Call after SetRelative when both are wanted.
    Tween& From();
    // Ties the tween's life to one more object: it keeps the targets it has
    // (the one it was made for included) and dies with the first that goes.
    Tween& SetTarget(Owner target);

    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    void Pause();
    void Play();
    void TogglePause();
    // Stops the tween where it is (or at its end value when `complete`).
    void Kill(bool complete = false);
    // Jumps to the end value, raises OnComplete and kills the tween. For a
    // sequence, `withCallbacks` also raises the callbacks it passes on the way.
    void Complete(bool withCallbacks = false);

    // Seconds of one loop, or of all loops (endless: infinity). 0 when inert.
    float Duration(bool includeLoops = true) const;
    // Seconds played, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const;

    TweenSystem::Id id() const { return m_id; }
    bool operator==(const Tween& o) const { return m_id.slot == o.m_id.slot && m_id.generation == o.m_id.generation; }

protected:
    TweenCore* Core() const;

private:
    TweenSystem::Id m_id;
};

} // namespace engine
