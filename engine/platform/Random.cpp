#include "engine/platform/Random.h"

namespace engine {
namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

} // namespace

void Random::Seed(std::uint32_t seed) { Source().seed(seed); }

std::mt19937& Random::Generator() { return Source(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scaling a 32-bit draw by the span: bias below 2^-32 per value is fine for a game.
    const std::uint64_t draw = Source()();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>((draw * span) >> 32));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Source()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float maxInclusive) {
    const float r = min + (maxInclusive - min) * Value();
    // Rounding may step past the end by one ulp.
    if (min <= maxInclusive) return r < min ? min : (r > maxInclusive ? maxInclusive : r);
    return r > min ? min : (r < maxInclusive ? maxInclusive : r);
}

} // namespace engine
