/*
 * Samples a spline through the points into a table of running arc lengths, then uses that table to
 * turn a fraction of the length into a position. The constructor fills the table through
 * OnSegment, and Evaluate searches it and calls OnSegment again. With fewer than two points the
 * table stays empty and Length is 0.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int samples)
    : m_points(std::move(points)), m_samples(std::max(samples, 1)) {
    if (m_points.size() < 2) return;
    const size_t segments = m_points.size() - 1;
    // Three points at 16 samples give 2 * 16 + 1 = 33 entries, the first being 0.
    m_lengths.reserve(segments * m_samples + 1);
    m_lengths.push_back(0);
    Vec3 prev = m_points.front();
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= m_samples; ++k) {
            const Vec3 p = OnSegment(s, static_cast<float>(k) / m_samples);
            m_lengths.push_back(m_lengths.back() + (p - prev).Length());
            prev = p;
        }
}

// Past the ends the curve continues straight, so it leaves the first point
// heading for the second and arrives at the last from the one before.
Vec3 CatmullRomPath::Control(long i) const {
    const long n = static_cast<long>(m_points.size());
    if (i < 0) return m_points[0] * 2 - m_points[1];
    if (i >= n) return m_points[n - 1] * 2 - m_points[n - 2];
    return m_points[i];
}

Vec3 CatmullRomPath::OnSegment(size_t seg, float t) const {
    const long i = static_cast<long>(seg);
    const Vec3 p0 = Control(i - 1), p1 = Control(i), p2 = Control(i + 1), p3 = Control(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet at the shared
    // point.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vec3 CatmullRomPath::Evaluate(float u) const {
    if (m_points.empty()) return {};
    if (m_points.size() == 1) return m_points.front();
    u = std::clamp(u, 0.0f, 1.0f);
    const float total = Length();
    if (total <= 0) return m_points.front();
    const float d = u * total;
    const auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), d);
    // A distance of 0 finds entry 0, which has no entry before it, hence the lower bound of 1.
    const size_t idx = std::clamp<size_t>(it - m_lengths.begin(), 1, m_lengths.size() - 1);
    const float l0 = m_lengths[idx - 1], l1 = m_lengths[idx];
    // Coinciding samples give a span of no length, which must not be divided by.
    const float frac = l1 > l0 ? (d - l0) / (l1 - l0) : 0.0f;
    const size_t sample = idx - 1; // sample index of the span's start
    // At 16 samples, idx 20 gives sample 19: segment 1, local t (3 + frac) / 16.
    const size_t seg = sample / m_samples;
    const float t = (static_cast<float>(sample % m_samples) + frac) / m_samples;
    return OnSegment(seg, t);
}

} // namespace engine
