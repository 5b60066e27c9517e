/*
 * Builds tweens from getters, setters and plain functions, and passes control calls on to the
 * TweenSystem. A value tween goes through Value and a shaped motion through Progress; both end in
 * Launch, which sets the target, duration and ease before the system takes ownership. Missing
 * functions or a dead target give an empty handle, and nothing is registered.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/ProgressTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// The target is checked before registration, so a refused core is simply destroyed here. The test
// `duration > 0` also turns a negative or NaN duration into 0. The default ease is copied, so
// changing it later leaves existing tweens alone.
Tween Tweens::Launch(std::unique_ptr<TweenCore> core, const Owner& target, float duration) {
    core->AddTarget(target);
    if (!core->TargetAlive()) return {};
    core->duration = duration > 0 ? duration : 0.0f;
    core->ease = defaultEase;
    return Tween(TweenSystem::Get().Add(std::move(core)));
}

template <class T>
Tween Tweens::Value(Owner target, std::function<T()> get, std::function<void(T)> set, T end,
                    float duration) {
    if (!get || !set) return {};
    return Launch(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end), target, duration);
}

Tween Tweens::To(Owner target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
    return Value(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                 float duration) {
    return Value(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float duration) {
    return Value(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
    return Value(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::ToAlpha(Owner target, std::function<Color()> get, std::function<void(Color)> set,
                      float endAlpha, float duration) {
    // Tested here because the lambdas below are never empty, so the check in Value would not
    // notice a missing function.
    if (!get || !set) return {};
    auto alpha = [get] { return get().a; };
    auto setAlpha = [get, set](float a) {
        // Reads the colour again on each write, so changes made to the other channels meanwhile
        // are kept.
        Color c = get();
        c.a = a;
        set(c);
    };
    return To(std::move(target), std::move(alpha), std::move(setAlpha), endAlpha, duration);
}

Tween Tweens::Progress(Owner target, float duration, std::function<void(bool)> start,
                       std::function<void(float)> apply) {
    if (!apply) return {};
    auto core = std::make_unique<ProgressTween>(std::move(start), std::move(apply));
    return Launch(std::move(core), target, duration);
}

Tween Tweens::Float(Owner owner, float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) return {};
    // From 10 to 20, progress 0.25 hands over 12.5; progress above 1 goes past `to`.
    auto apply = [from, to, onValue = std::move(onValue)](float e) { onValue(from + (to - from) * e); };
    return Progress(std::move(owner), duration, nullptr, std::move(apply));
}

Tween Tweens::DelayedCall(Owner owner, float delay, std::function<void()> fn) {
    // A tween of zero length with an empty apply, since Progress refuses a missing one. The call
    // hangs on completion, so completing the tween early runs `fn` at once, while a plain kill
    // drops it.
    Tween t = Progress(std::move(owner), 0, nullptr, [](float) {});
    return t.SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(fn));
}

int Tweens::Kill(Ref<Object> target, bool complete) {
    const Object* obj = target.Get();
    return obj ? TweenSystem::Get().KillTarget(obj, complete) : 0;
}

int Tweens::Complete(Ref<Object> target) {
    const Object* obj = target.Get();
    return obj ? TweenSystem::Get().CompleteTarget(obj) : 0;
}

bool Tweens::IsTweening(Ref<Object> target) {
    const Object* obj = target.Get();
    return obj && TweenSystem::Get().CountTarget(obj) > 0;
}

void Tweens::KillAll(bool complete) { TweenSystem::Get().KillAll(complete); }

size_t Tweens::ActiveCount() { return TweenSystem::Get().ActiveCount(); }

} // namespace engine
