/*
 * Maps linear progress to eased progress. EvaluateEase defines the in form of each family as a
 * small function and derives most out and in-out forms from it through Out and InOut; bounce and
 * elastic go the other way, with the out form written directly and the in form mirrored from it.
 * Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness. As n equals d * d, each piece reaches 1 at its edges: the
// second spans 0.5 / d either side of its centre, which adds 0.25 to its low point of 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude below 1 would not reach the end value; the period is the usual 0.3.
float OutElastic(float t, float amplitude) {
    // The decaying wave is still slightly off 1 at t = 1, so both ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    constexpr float period = 0.3f;
    const float a = std::max(amplitude, 1.0f);
    // The phase shift makes the sine term -1 at t = 0, so the curve starts from 0. asin needs 1 /
    // a to be at most 1, which the floor on a ensures.
    const float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// Negative while t is below s / (s + 1), about 0.63 for the default s, and exactly 1 at t = 1.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

// The in-out form of a curve built from its in form.
template <class F>
float InOut(float t, F in) {
    // For quad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the halves
    // meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

template <class F>
float Out(float t, F in) {
    return 1 - in(1 - t);
}
} // namespace

float EvaluateEase(Ease ease, float t, float s) {
    const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    const auto quart = [](float x) { return x * x * x * x; };
    const auto quint = [](float x) { return x * x * x * x * x; };
    // The power is still 2^-10 at x = 0, so zero is returned outright to start at rest.
    const auto expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
    // The max keeps the root real when x lies outside -1 to 1.
    const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
    const auto back = [s](float x) { return InBack(x, s); };
    const auto elastic = [s](float x) { return 1 - OutElastic(1 - x, s); };
    const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return Out(t, quad);
    case Ease::InOutQuad: return InOut(t, quad);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return Out(t, cubic);
    case Ease::InOutCubic: return InOut(t, cubic);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return Out(t, quart);
    case Ease::InOutQuart: return InOut(t, quart);
    case Ease::InQuint: return quint(t);
    case Ease::OutQuint: return Out(t, quint);
    case Ease::InOutQuint: return InOut(t, quint);
    case Ease::InExpo: return t >= 1 ? 1.f : expo(t);
    case Ease::OutExpo: return t >= 1 ? 1.f : Out(t, expo);
    case Ease::InOutExpo: return t <= 0 ? 0.f : t >= 1 ? 1.f : InOut(t, expo);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return Out(t, circ);
    case Ease::InOutCirc: return InOut(t, circ);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return Out(t, back);
    // Uses a larger s than the other Back forms: the default 1.70158 becomes about 2.59.
    case Ease::InOutBack: return InOut(t, [s](float x) { return InBack(x, s * 1.525f); });
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return OutElastic(t, s);
    case Ease::InOutElastic: return InOut(t, elastic);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, bounce);
    }
    return t;
}

} // namespace engine
