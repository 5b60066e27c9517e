#pragma once
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tweenmath {
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Unclamped: eased progress beyond 0..1 overshoots, and k loops of an
// incremental tween sit at start + k * (end - start).
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
} // namespace tweenmath

// A tween of one value between a getter and a setter.
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts start and end once they are known (a rotation's shorter way round).
    using Resolver = std::function<void(T& start, T& end)>;

    ValueTween(Getter get, Setter set, T end) : m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

    void SetResolver(Resolver r) { m_resolve = std::move(r); }

    bool MakeFrom() override {
        if (!TargetAlive()) return false;
        const T current = m_get();
        m_start = relative ? tweenmath::Add(current, m_end) : m_end;
        m_end = current;
        m_ready = true;
        m_set(m_start);
        return true;
    }

protected:
    void Startup() override {
        if (m_ready) return;
        m_ready = true;
        m_start = m_get();
        if (relative) m_end = tweenmath::Add(m_start, m_end);
        if (m_resolve) m_resolve(m_start, m_end);
    }

    void ApplyAt(int loop, float t, bool) override {
        const float steps = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        m_set(tweenmath::Lerp(m_start, m_end, LoopProgress(loop, t) + steps));
    }

private:
    Getter m_get;
    Setter m_set;
    Resolver m_resolve;
    T m_start{};
    T m_end;
    bool m_ready = false;
};

} // namespace engine
