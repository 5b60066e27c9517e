#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Signed distances (pixels, negative inside) of the shapes sprites are made
// of. Combine with min (union), max (intersection), max(a, -b) (cut out).
// Coordinates are canvas pixels, y down.
class Sdf {
public:
    // The length of (x, y), rounded exactly as std::hypot rounds it but
    // without its overflow handling, which pixel coordinates never need.
    static float Length(float x, float y) {
        return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    }

    static float Circle(float x, float y, float cx, float cy, float r) { return Length(x - cx, y - cy) - r; }

    // A rectangle centred on (cx, cy) with half extents (hw, hh) and corner radius r.
    static float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
        r = std::min({r, hw, hh});
        const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return Length(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
    }

    // Distance to the segment a-b (a capsule of width 2w is Segment - w).
    static float Segment(float x, float y, float ax, float ay, float bx, float by) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        const float h = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return Length(px - dx * h, py - dy * h);
    }

    // A closed polygon (any winding, not self-intersecting).
    static float Polygon(float x, float y, const Vec2* v, int n) {
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float s = 1.0f;
        for (int i = 0, j = n - 1; i < n; j = i, ++i) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float len2 = ex * ex + ey * ey;
            const float h = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            const float bx = wx - ex * h, by = wy - ey * h;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    }

    // A heart whose bottom tip is at (cx, cy + size/2) and top at (cx, cy - size/2).
    static float Heart(float x, float y, float cx, float cy, float size) {
        // Unit heart: tip at (0, 0), lobes reaching y = 1 (y up).
        float px = std::fabs(x - cx) / size * 1.1f;
        float py = (cy + size * 0.5f - y) / size * 1.1f + 0.0f;
        float d;
        if (py + px > 1.0f) {
            d = Length(px - 0.25f, py - 0.75f) - std::sqrt(2.0f) / 4.0f;
        } else {
            const float a = (px) * (px) + (py - 1.0f) * (py - 1.0f);
            const float m = 0.5f * std::max(px + py, 0.0f);
            const float b = (px - m) * (px - m) + (py - m) * (py - m);
            d = std::sqrt(std::min(a, b)) * (px - py > 0 ? 1.0f : -1.0f);
        }
        return d * size / 1.1f;
    }

    // A star with `points` points, outer radius r, inner radius ri, one point up.
    static float Star(float x, float y, float cx, float cy, float r, float ri, int points = 5) {
        Vec2 v[24];
        const int n = std::clamp(points, 3, 12) * 2;
        for (int i = 0; i < n; ++i) {
            const float a = -1.5707963f + i * 3.14159265f / (n / 2);
            const float rr = (i % 2 == 0) ? r : ri;
            v[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
        }
        return Polygon(x, y, v, n);
    }

    // A rhombus with half extents (hw, hh).
    static float Diamond(float x, float y, float cx, float cy, float hw, float hh) {
        const Vec2 v[4] = {{cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}, {cx - hw, cy}};
        return Polygon(x, y, v, 4);
    }

    // Spade pip of height `size`, centred on (cx, cy).
    static float Spade(float x, float y, float cx, float cy, float size) {
        // An upside-down heart over a small stem.
        const float body = Heart(x, 2 * (cy - size * 0.08f) - y, cx, cy - size * 0.08f, size * 0.8f);
        const Vec2 stem[3] = {{cx, cy + size * 0.05f}, {cx + size * 0.2f, cy + size * 0.5f},
                              {cx - size * 0.2f, cy + size * 0.5f}};
        return std::min(body, Polygon(x, y, stem, 3));
    }

    // Club pip of height `size`, centred on (cx, cy).
    static float Club(float x, float y, float cx, float cy, float size) {
        const float r = size * 0.22f;
        const float top = Circle(x, y, cx, cy - size * 0.24f, r);
        const float left = Circle(x, y, cx - size * 0.24f, cy + size * 0.08f, r);
        const float right = Circle(x, y, cx + size * 0.24f, cy + size * 0.08f, r);
        const Vec2 stem[3] = {{cx, cy - size * 0.05f}, {cx + size * 0.18f, cy + size * 0.5f},
                              {cx - size * 0.18f, cy + size * 0.5f}};
        return std::min({top, left, right, Polygon(x, y, stem, 3), Circle(x, y, cx, cy + size * 0.02f, r * 0.6f)});
    }

    // A rectangle of half extents (hw, hh) turned by `radians` about (cx, cy).
    static float RotatedBox(float x, float y, float cx, float cy, float hw, float hh, float radians, float r = 0) {
        const float c = std::cos(radians), s = std::sin(radians);
        const float dx = x - cx, dy = y - cy;
        return RoundBox(c * dx + s * dy, -s * dx + c * dy, 0, 0, hw, hh, r);
    }
};

} // namespace engine
