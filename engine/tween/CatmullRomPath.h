#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A smooth curve through a list of points, walked at constant speed: the
// position at fraction u of the way is u of the curve's length from its start.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // `samples` per segment set how closely the length table follows the curve.
    explicit CatmullRomPath(std::vector<Vec3> points, int samples = 16);

    Vec3 Evaluate(float u) const;
    float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }
    const std::vector<Vec3>& points() const { return m_points; }

private:
    // Position on segment `seg` (between points seg and seg + 1) at local t.
    Vec3 OnSegment(size_t seg, float t) const;
    Vec3 Control(long i) const;

    std::vector<Vec3> m_points;
    int m_samples = 16;
    std::vector<float> m_lengths; // arc length at each sample, from 0
};

} // namespace engine
