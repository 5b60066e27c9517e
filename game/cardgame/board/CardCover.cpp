#include "game/cardgame/board/CardCover.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/cardgame/board/CardModel.h"

namespace {

using engine::Vec2;

struct Frame {
    Vec2 centre;
    Vec2 axisX; // unit vectors of the card's own axes
    Vec2 axisY;
    float halfW;
    float halfH;
};

Frame FrameOf(const CardModel& card) {
    // The view turns the card by -angle.
    const float rad = -card.angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float k = CardCover::kViewScale * card.scale;
    return {card.pos, {c, s}, {-s, c}, CardCover::kHalfWidth * k, CardCover::kHalfHeight * k};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Half the extent of the rectangle projected on a unit axis.
float Radius(const Frame& f, Vec2 axis) {
    return f.halfW * std::fabs(Dot(f.axisX, axis)) + f.halfH * std::fabs(Dot(f.axisY, axis));
}

bool SeparatedOn(const Frame& a, const Frame& b, Vec2 axis) {
    const float distance = std::fabs(Dot(b.centre - a.centre, axis));
    return distance > Radius(a, axis) + Radius(b, axis) + CardCover::kEdgeSlack;
}

} // namespace

float CardCover::Reach(const CardModel& card) {
    return std::hypot(kHalfWidth, kHalfHeight) * kViewScale * card.scale;
}

bool CardCover::Overlaps(const CardModel& upper, const CardModel& lower) {
    // Far-apart pairs are rejected before any rotation is worked out.
    const float reach = Reach(upper) + Reach(lower) + kEdgeSlack;
    const Vec2 d = lower.pos - upper.pos;
    if (std::fabs(d.x) > reach || std::fabs(d.y) > reach) return false;
    const Frame a = FrameOf(upper), b = FrameOf(lower);
    // Two convex rectangles are apart exactly when one of their four edge directions separates them.
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (SeparatedOn(a, b, axis)) return false;
    return true;
}

bool CardCover::Contains(const CardModel& card, Vec2 point) {
    const Frame f = FrameOf(card);
    const Vec2 d = point - f.centre;
    return std::fabs(Dot(d, f.axisX)) <= f.halfW + kEdgeSlack && std::fabs(Dot(d, f.axisY)) <= f.halfH + kEdgeSlack;
}

std::array<Vec2, 4> CardCover::Corners(const CardModel& card) {
    const Frame f = FrameOf(card);
    const Vec2 x = f.axisX * f.halfW, y = f.axisY * f.halfH;
    return {f.centre - x - y, f.centre + x - y, f.centre + x + y, f.centre - x + y};
}
