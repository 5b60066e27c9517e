// The Transform tweens of Tweens.
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {
// The accessors below hold a bare Transform pointer. This target protects them: the TweenSystem
// checks that it is alive before it advances a top-level tween, so they are not called once the
// object is gone.
Ref<Object> TargetOf(Transform& t) { return Ref<GameObject>(t.gameObject()); }

// Position accessors in world or parent space.
std::function<Vec3()> PositionGetter(Transform* t, bool world) {
    // The space is chosen once, when the accessor is made, not on each call.
    if (world) return [t] { return t->position(); };
    return [t] { return t->localPosition(); };
}

std::function<void(Vec3)> PositionSetter(Transform* t, bool world) {
    if (world) return [t](Vec3 p) { t->SetPosition(p); };
    return [t](Vec3 p) { t->SetLocalPosition(p); };
}

// One coordinate of a vector value, the others left as they are.
std::function<float()> Axis(std::function<Vec3()> get, float Vec3::*axis) {
    return [get = std::move(get), axis] { return get().*axis; };
}

std::function<void(float)> AxisSetter(std::function<Vec3()> get, std::function<void(Vec3)> set,
                                      float Vec3::*axis) {
    // Reads the whole vector again before each write. That lets DOMoveX and DOMoveY run on one
    // object at the same time without undoing each other.
    return [get = std::move(get), set = std::move(set), axis](float v) {
        Vec3 p = get();
        p.*axis = v;
        set(p);
    };
}

// Height above the straight line of a hop sequence at progress e: a parabola
// per hop, 1 at each hop's top.
float HopHeight(float e, int jumps) {
    // An ease that overshoots can give progress outside 0..1; the height stays 0 there, so no
    // extra hop appears before the start or after the end.
    if (e <= 0 || e >= 1) return 0;
    const float x = e * static_cast<float>(jumps);
    // The fraction of x is the position within the current hop. With 2 jumps, e = 0.25 gives phase
    // 0.5 and height 1, and e = 0.375 gives phase 0.75 and height 4 * 0.75 * 0.25 = 0.75.
    const float phase = x - std::floor(x);
    return 4 * phase * (1 - phase);
}

// Maps an angle into -180 up to but not including 180: 270 becomes -90, and 180 becomes -180.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    // fmod keeps the sign of its first argument: for -270 it gives -90, which must become 270
    // before the final subtraction yields 90.
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}
} // namespace

Tween Tweens::DOMove(Transform& t, Vec3 end, float duration) {
    return To(TargetOf(t), PositionGetter(&t, true), PositionSetter(&t, true), end, duration);
}

Tween Tweens::DOLocalMove(Transform& t, Vec3 end, float duration) {
    return To(TargetOf(t), PositionGetter(&t, false), PositionSetter(&t, false), end, duration);
}

Tween Tweens::DOMoveX(Transform& t, float end, float duration) {
    return To(TargetOf(t), Axis(PositionGetter(&t, true), &Vec3::x),
              AxisSetter(PositionGetter(&t, true), PositionSetter(&t, true), &Vec3::x), end, duration);
}

Tween Tweens::DOMoveY(Transform& t, float end, float duration) {
    return To(TargetOf(t), Axis(PositionGetter(&t, true), &Vec3::y),
              AxisSetter(PositionGetter(&t, true), PositionSetter(&t, true), &Vec3::y), end, duration);
}

Tween Tweens::DOLocalMoveX(Transform& t, float end, float duration) {
    return To(TargetOf(t), Axis(PositionGetter(&t, false), &Vec3::x),
              AxisSetter(PositionGetter(&t, false), PositionSetter(&t, false), &Vec3::x), end, duration);
}

Tween Tweens::DOLocalMoveY(Transform& t, float end, float duration) {
    return To(TargetOf(t), Axis(PositionGetter(&t, false), &Vec3::y),
              AxisSetter(PositionGetter(&t, false), PositionSetter(&t, false), &Vec3::y), end, duration);
}

Tween Tweens::Jump(Transform& t, bool world, Vec3 end, float power, int jumps, float duration) {
    struct State {
        Vec3 start, end;
    };
    // Shared because `start` and `apply` are separate functions that must see the same positions.
    auto s = std::make_shared<State>();
    s->end = end;
    auto get = PositionGetter(&t, world);
    auto set = PositionSetter(&t, world);
    // With 0 jumps the height would stay 0 and the object would just slide.
    jumps = std::max(jumps, 1);
    // Runs when the tween starts, not when it is created, so a delayed jump leaves from where the
    // object is by then. For a relative tween `end` is an offset from that place.
    auto start = [s, get, end](bool relative) {
        s->start = get();
        s->end = relative ? s->start + end : end;
    };
    auto apply = [s, set, power, jumps](float e) {
        Vec3 p = Vec3::Lerp(s->start, s->end, e);
        // The hop is added to y on top of the straight line: with power 3 and 2 jumps, the object
        // is 3 above the line at e = 0.25.
        p.y += power * HopHeight(e, jumps);
        set(p);
    };
    return Progress(TargetOf(t), duration, std::move(start), std::move(apply));
}

Tween Tweens::DOJump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    return Jump(t, true, end, power, jumps, duration);
}

Tween Tweens::DOLocalJump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    return Jump(t, false, end, power, jumps, duration);
}

Tween Tweens::Path(Transform& t, bool world, std::vector<Vec3> points, float duration) {
    auto path = std::make_shared<CatmullRomPath>();
    auto get = PositionGetter(&t, world);
    auto set = PositionSetter(&t, world);
    // The curve can be built only once the starting position is known, so `start` has to run
    // before `apply` evaluates it. Assigning through the shared pointer replaces the path that
    // `apply` already holds.
    auto start = [path, get, points = std::move(points)](bool relative) {
        const Vec3 from = get();
        std::vector<Vec3> all{from};
        // Relative points are offsets from the starting position, not from the point before: from
        // x = 1, the points 2 and 4 become 3 and 5.
        for (const Vec3& p : points) all.push_back(relative ? from + p : p);
        *path = CatmullRomPath(std::move(all));
    };
    auto apply = [path, set](float e) { set(path->Evaluate(e)); };
    return Progress(TargetOf(t), duration, std::move(start), std::move(apply));
}

Tween Tweens::DOPath(Transform& t, std::vector<Vec3> points, float duration) {
    return Path(t, true, std::move(points), duration);
}

Tween Tweens::DOLocalPath(Transform& t, std::vector<Vec3> points, float duration) {
    return Path(t, false, std::move(points), duration);
}

Tween Tweens::DOScale(Transform& t, Vec3 end, float duration) {
    Transform* tr = &t;
    return To(
        TargetOf(t), [tr] { return tr->localScale(); }, [tr](Vec3 s) { tr->SetLocalScale(s); }, end, duration);
}

// Sets z as well as x and y.
Tween Tweens::DOScale(Transform& t, float end, float duration) { return DOScale(t, Vec3{end, end, end}, duration); }

Tween Tweens::DOScaleX(Transform& t, float end, float duration) {
    Transform* tr = &t;
    auto get = [tr] { return tr->localScale(); };
    auto set = [tr](Vec3 s) { tr->SetLocalScale(s); };
    return To(TargetOf(t), Axis(get, &Vec3::x), AxisSetter(get, set, &Vec3::x), end, duration);
}

Tween Tweens::DOScaleY(Transform& t, float end, float duration) {
    Transform* tr = &t;
    auto get = [tr] { return tr->localScale(); };
    auto set = [tr](Vec3 s) { tr->SetLocalScale(s); };
    return To(TargetOf(t), Axis(get, &Vec3::y), AxisSetter(get, set, &Vec3::y), end, duration);
}

// Builds the core itself instead of using To, because the mode has to be set on it before Launch
// gives it away. FastBeyond360 takes neither branch below, so the angle runs straight from start
// to end.
Tween Tweens::Rotate(Transform& t, bool world, float degrees, float duration, RotateMode mode) {
    Transform* tr = &t;
    std::function<float()> get = [tr] { return tr->localRotation(); };
    std::function<void(float)> set = [tr](float d) { tr->SetLocalRotation(d); };
    if (world) {
        get = [tr] { return tr->rotation(); };
        set = [tr](float d) { tr->SetRotation(d); };
    }
    auto core = std::make_unique<ValueTween<float>>(std::move(get), std::move(set), degrees);
    if (mode == RotateMode::Add) core->relative = true;
    // Moves the end to the equivalent angle nearest the start: from 350 to 10 the difference of
    // -340 wraps to 20, so the tween runs from 350 to 370. A difference of exactly 180 wraps to
    // -180 and turns the negative way.
    if (mode == RotateMode::Fast)
        core->SetResolver([](float& start, float& end) { end = start + WrapDegrees(end - start); });
    return Launch(std::move(core), TargetOf(t), duration);
}

Tween Tweens::DORotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Rotate(t, true, degrees, duration, mode);
}

Tween Tweens::DOLocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Rotate(t, false, degrees, duration, mode);
}

Tween Tweens::DOSize(Transform& t, Vec2 end, float duration) {
    Transform* tr = &t;
    return To(
        TargetOf(t), [tr] { return tr->size(); }, [tr](Vec2 s) { tr->SetSize(s); }, end, duration);
}

Tween Tweens::Punch(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                    float duration, int vibrato, float elasticity) {
    auto origin = std::make_shared<Vec3>();
    // A swing is half a sine wave. Vibrato 10 over 0.5 seconds gives 5 swings; over 0.1 seconds it
    // would give 1, which is raised to 2 so that the value also swings back once.
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * duration));
    // Elasticity scales the swings against the punch direction: 0 removes them and 1 keeps them
    // whole.
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    auto start = [origin, get](bool) { *origin = get(); };
    auto apply = [origin, set, punch, swings, elasticity](float e) {
        // The factor (1 - e) shrinks the swings and brings the value back to the origin at the
        // end. With 2 swings, e = 0.25 gives 0.75 and e = 0.75 gives -0.25, which elasticity 0.5
        // reduces to -0.125.
        float wave = std::sin(e * swings * std::numbers::pi_v<float>) * (1 - e);
        if (wave < 0) wave *= elasticity;
        set(*origin + punch * wave);
    };
    Tween tw = Progress(std::move(target), duration, std::move(start), std::move(apply));
    // Linear progress spaces the swings evenly in time; the default ease set by Launch would crowd
    // them together.
    return tw.SetEase(Ease::Linear);
}

Tween Tweens::DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    return Punch(
        TargetOf(t), [tr] { return tr->localScale(); }, [tr](Vec3 s) { tr->SetLocalScale(s); }, punch, duration,
        vibrato, elasticity);
}

Tween Tweens::DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Works in parent space, so the object still follows a moving parent during the punch.
    return Punch(TargetOf(t), PositionGetter(&t, false), PositionSetter(&t, false), punch, duration, vibrato,
                 elasticity);
}

} // namespace engine
