#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

using engine::Random;

namespace {

// A mix of every kind of draw, as game code interleaves them.
std::vector<double> Draws(std::uint32_t seed) {
    Random::Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 100));
        out.push_back(Random::Range(-2.5f, 2.5f));
        out.push_back(Random::Value());
    }
    return out;
}

} // namespace

TEST(Random, SameSeedRepeatsEveryDraw) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST(Random, SeededSequenceIsPinned) {
    // Seeded content (shuffles, generated offers) must not change when the
    // code is rebuilt elsewhere: mt19937 is fixed by the standard and the
    // mapping from its draws to ranges is ours.
    Random::Seed(12345);
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(Random::Range(0, 1000));
    EXPECT_EQ(got, (std::vector<int>{929, 890, 316, 130, 183, 39}));
}

TEST(Random, IntRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, IntRangeEdges) {
    Random::Seed(2);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(9, 10), 9);
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeAndValueStayInsideInclusiveBounds) {
    Random::Seed(3);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Random::Range(0.3f, 0.4f);
        ASSERT_GE(r, 0.3f);
        ASSERT_LE(r, 0.4f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    const float reversed = Random::Range(1.0f, -1.0f);
    EXPECT_GE(reversed, -1.0f);
    EXPECT_LE(reversed, 1.0f);
}
