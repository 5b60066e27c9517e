/*
 * Reduces a point set to its convex outline and measures polygon area. Of drops near-duplicates
 * through Welded, sorts the rest and walks them both ways, using Cross to discard points that make
 * no left turn.
 */
#include "engine/physics/ConvexHull.h"

#include <algorithm>

namespace engine {
namespace {

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

std::vector<Vec2> Welded(std::span<const Vec2> points, float weld) {
    std::vector<Vec2> kept;
    for (Vec2 p : points) {
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](Vec2 q) {
            const Vec2 d = p - q;
            return d.x * d.x + d.y * d.y <= weld * weld;
        });
        if (!duplicate) kept.push_back(p);
    }
    return kept;
}

} // namespace

std::vector<Vec2> ConvexHull::Of(std::span<const Vec2> points, float weld) {
    std::vector<Vec2> p = Welded(points, weld);
    if (p.size() < 3) return {};
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain: lower hull then upper hull.
    std::vector<Vec2> hull(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // Starts at the second-last point because the rightmost one already ends the lower hull;
    // `lower` keeps that one from being popped.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The upper walk ends on the starting point again, so the last entry goes. Points all on one
    // line shrink to two here and give an empty hull.
    hull.resize(k - 1);
    return hull.size() < 3 ? std::vector<Vec2>{} : hull;
}

float ConvexHull::Area(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Shoelace sum: the unit square adds 0 + 1 + 1 + 0 = 2, halved to 1. Clockwise order comes
        // out negative.
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

} // namespace engine
