#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness. Seeded from the system at start; Seed(n)
// makes every draw after it repeat exactly (tests, replays). The arithmetic
// from raw draws to ranges is ours, so a seed gives the same numbers with
// every standard library.
class Random {
public:
    static void Seed(std::uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
    // For algorithms that take a standard generator.
    static std::mt19937& Generator();
};

} // namespace engine
