// The turn every reward wheel shares: where it stops and how long it takes at any frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/Random.h"
#include "game/liveops/WheelSpin.h"

namespace {

int FramesToSettle(WheelSpin& spin, float dt) {
    int frames = 0;
    while (frames < 100000) {
        ++frames;
        if (spin.Step(dt)) return frames;
    }
    return -1;
}

TEST(WheelSpin, ASpinOfFifteenTurnsTakesAboutFiveSecondsAtAnyFrameRate) {
    struct Case {
        float fps;
        int frames;
    };
    for (const Case c : {Case{60, 314}, Case{30, 155}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps");
        WheelSpin spin;
        spin.endAngle = WheelSpin::kTurnsDegrees;
        EXPECT_EQ(FramesToSettle(spin, 1.0f / c.fps), c.frames);
        EXPECT_FALSE(spin.Spinning());
        EXPECT_NEAR(spin.startAngle, WheelSpin::kTurnsDegrees, 1.0f);
    }
}

TEST(WheelSpin, TheWheelStandsOverTheWonSectorGiveOrTakeTwentyDegrees) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        const int sector = static_cast<int>(seed % WheelSpin::kSectors);
        WheelSpin spin;
        spin.Begin(sector);
        ASSERT_TRUE(spin.Spinning());
        const float target = spin.endAngle;
        ASSERT_GT(FramesToSettle(spin, 1.0f / 60), 0);
        EXPECT_NEAR(spin.startAngle, target, 1.0f);
        // How far past the sector's centre the wheel stands, the way round that is shorter.
        float off = std::fmod(spin.startAngle - 45.0f * static_cast<float>(sector), 360.0f);
        if (off >= 180) off -= 360;
        EXPECT_GE(off, -21) << "seed " << seed;
        EXPECT_LE(off, 19) << "seed " << seed;
    }
    // The jitter's ends.
    EXPECT_EQ(WheelSpin::TargetAngle(7, -20), 5400 + 315 - 20);
    EXPECT_EQ(WheelSpin::TargetAngle(0, 19), 5419);
}

TEST(WheelSpin, AWheelAtRestDoesNotTurnAndALongStallEndsTheSpinAtOnce) {
    WheelSpin spin;
    EXPECT_FALSE(spin.Step(1.0f / 60));
    EXPECT_EQ(spin.startAngle, 0);
    spin.Begin(3);
    // A frame of a second or more is clamped to the whole remaining turn.
    EXPECT_TRUE(spin.Step(2.0f));
    EXPECT_FALSE(spin.Spinning());
    EXPECT_FALSE(spin.Step(1.0f / 60)) << "a spin ends once";
}

} // namespace
