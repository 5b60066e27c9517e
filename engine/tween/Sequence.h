#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// A timeline of tweens, gaps and callbacks played as one tween:
//   Sequence::Create().Append(move).Join(scale).AppendInterval(0.2f)
//       .AppendCallback([] { ... }).SetLoops(-1, LoopType::Yoyo);
// Nested tweens are driven by the sequence (their own Kill does nothing) and
// die with it. A sequence is built before it first plays; once started it
// refuses further items.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start; everything else moves later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    // At the start of the item added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);

    // The tween settings again, returning the sequence for further chaining.
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
    Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    Sequence& SetTarget(Owner target) { return Chain(Tween::SetTarget(std::move(target))); }
    Sequence& OnStart(Callback cb) { return Chain(Tween::OnStart(std::move(cb))); }
    Sequence& OnUpdate(Callback cb) { return Chain(Tween::OnUpdate(std::move(cb))); }
    Sequence& OnStepComplete(Callback cb) { return Chain(Tween::OnStepComplete(std::move(cb))); }
    Sequence& OnComplete(Callback cb) { return Chain(Tween::OnComplete(std::move(cb))); }
    Sequence& OnKill(Callback cb) { return Chain(Tween::OnKill(std::move(cb))); }

private:
    explicit Sequence(TweenSystem::Id id) : Tween(id) {}
    Sequence& Chain(Tween&) { return *this; }
    // The sequence if it may still be changed.
    SequenceCore* Editable() const;
    // The tween to nest, or null (logged) when it cannot be nested.
    TweenCore* Nestable(const Tween& tween) const;
    Sequence& Place(const Tween& tween, float at, bool prepend);
};

} // namespace engine
