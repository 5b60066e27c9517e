#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Convex hull of a point set, checked before a polygon reaches the solver,
// which aborts on degenerate input instead of refusing it.
class ConvexHull {
public:
    // Counter-clockwise hull without repeated or collinear points; points
    // closer than `weld` to an earlier one count once.
    static std::vector<Vec2> Of(std::span<const Vec2> points, float weld);
    // Area of a simple counter-clockwise polygon.
    static float Area(std::span<const Vec2> polygon);
};

} // namespace engine
