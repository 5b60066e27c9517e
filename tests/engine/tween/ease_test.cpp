/*
 * Checks the easing function by itself, with no engine or fixture: exact values at chosen times,
 * the two ends of the curves, and the shapes that leave the 0 to 1 range. Every check calls
 * EvaluateEase directly, so a failure here points at the curve and not at tween timing.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EvaluateEase;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// The expected values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
// InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 = 0.234375.
TEST(Ease, KnownPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::numbers::sqrt2_v<float> / 2},
        {Ease::OutSine, 0.5f, std::numbers::sqrt2_v<float> / 2},
        {Ease::InOutSine, 0.25f, (1 - std::numbers::sqrt2_v<float> / 2) / 2},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at "
                                                                  << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so a curve declared outside Linear..InOutBounce would not be
    // covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0), 0, 1e-5f) << "ease " << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1), 1, 1e-5f) << "ease " << e;
    }
}

TEST(Ease, BackOvershootsAndElasticRings) {
    float peak = 0;
    // Samples in steps of 0.01, fine enough to come close to the true peak.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 100.f));
    EXPECT_NEAR(peak, 1.1f, 0.01f) << "the usual 10 % overshoot";
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f, 3.0f), EvaluateEase(Ease::OutBack, 0.5f)) << "overshoot is tunable";
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

} // namespace
