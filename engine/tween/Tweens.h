#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Object;
class Transform;
class TweenCore;

// Starting and controlling tweens. Every tween names its target, the object
// whose destruction ends it (`noOwner` where nothing it touches can go): once
// a target is destroyed the tween stops touching it and is dropped without
// its callbacks, and a tween asked for an already destroyed (or null) target
// is never started (its handle is inert). Transform tweens take the
// transform's GameObject as target; SetTarget adds more. Tweens start playing
// at the next tween update of the frame loop.
class Tweens {
public:
    // The curve of new tweens (sequences play linearly unless told otherwise).
    static inline Ease defaultEase = Ease::OutQuad;

    // Any value behind a getter and a setter: colours, fill amounts, slider
    // values, scroll positions... The start value is read when the tween starts.
    static Tween To(Owner target, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
    static Tween To(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                    float duration);
    static Tween To(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float duration);
    static Tween To(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration);
    // The alpha of a colour only (a fade); the other channels are left as they are.
    static Tween ToAlpha(Owner target, std::function<Color()> get, std::function<void(Color)> set,
                         float endAlpha, float duration);
    // A shaped motion: `start` runs when the tween starts (told whether it is
    // relative), `apply` gets the eased progress every update.
    static Tween Progress(Owner target, float duration, std::function<void(bool relative)> start,
                          std::function<void(float eased)> apply);
    // A number from `from` to `to`, handed to `onValue` every update while `owner` lives.
    static Tween Float(Owner owner, float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `fn` after `delay` seconds, unless `owner` was destroyed first.
    static Tween DelayedCall(Owner owner, float delay, std::function<void()> fn);

    // Transform: positions in world or parent space, scale, rotation about z.
    static Tween DOMove(Transform& t, Vec3 end, float duration);
    static Tween DOMoveX(Transform& t, float end, float duration);
    static Tween DOMoveY(Transform& t, float end, float duration);
    static Tween DOLocalMove(Transform& t, Vec3 end, float duration);
    static Tween DOLocalMoveX(Transform& t, float end, float duration);
    static Tween DOLocalMoveY(Transform& t, float end, float duration);
    // To `end` in `jumps` hops rising `power` above the straight line.
    static Tween DOJump(Transform& t, Vec3 end, float power, int jumps, float duration);
    static Tween DOLocalJump(Transform& t, Vec3 end, float power, int jumps, float duration);
    // Along a smooth curve from where the object is through `points`.
    static Tween DOPath(Transform& t, std::vector<Vec3> points, float duration);
    static Tween DOLocalPath(Transform& t, std::vector<Vec3> points, float duration);
    static Tween DOScale(Transform& t, Vec3 end, float duration);
    static Tween DOScale(Transform& t, float end, float duration);
    static Tween DOScaleX(Transform& t, float end, float duration);
    static Tween DOScaleY(Transform& t, float end, float duration);
    static Tween DORotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOSize(Transform& t, Vec2 end, float duration);
    // A bump that swings around the current value and settles back on it.
    // `vibrato`: swings per second; `elasticity` 0..1: how far it swings back past the start.
    static Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1);

    // The target's top-level tweens (not those nested in sequences). Returns
    // how many there were.
    static int Kill(Ref<Object> target, bool complete = false);
    static int Complete(Ref<Object> target);
    static bool IsTweening(Ref<Object> target);
    static void KillAll(bool complete = false);
    static size_t ActiveCount();

private:
    // Registers a tween unless its target is already gone.
    static Tween Launch(std::unique_ptr<TweenCore> core, const Owner& target, float duration);
    template <class T>
    static Tween Value(Owner target, std::function<T()> get, std::function<void(T)> set, T end,
                       float duration);
    static Tween Jump(Transform& t, bool world, Vec3 end, float power, int jumps, float duration);
    static Tween Path(Transform& t, bool world, std::vector<Vec3> points, float duration);
    static Tween Rotate(Transform& t, bool world, float degrees, float duration, RotateMode mode);
    static Tween Punch(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                       float duration, int vibrato, float elasticity);
};

} // namespace engine
