/*
 * Derives positions, sizes and world matrices by climbing the parent chain on each call; nothing
 * is cached, so the cost grows with depth. For an anchored transform the getters add the parent's
 * anchor point or span to the stored values, and the setters subtract it again.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // The determinant of a Trs map is the product of its two scales, so a uniform scale of 1e-7
    // gives 1e-14 and also counts as zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0}; // a zero-scale parent maps everything to one point
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is run through the inverted axes and negated: scale 2 with tx = 10 gives ia
    // = 0.5 and tx = -5, which maps 10 back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine2::Bounds(Rect r) const {
    // All four corners are needed, since after a rotation any of them can be the extreme one.
    const Vec2 pts[4] = {Apply({r.x, r.y}), Apply({r.x + r.w, r.y}), Apply({r.x, r.y + r.h}), Apply({r.x + r.w, r.y + r.h})};
    float minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
    for (const Vec2& p : pts) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    return {minx, miny, maxx - minx, maxy - miny};
}

Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scales, then rotates, then translates: at 90 degrees with scale (2, 1), point (1, 0) lands
    // on (0, 2) plus t.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Rect Transform::ParentRect() const {
    if (const Transform* p = parent()) return p->LocalRect();
    return {-kRootSize.x / 2, -kRootSize.y / 2, kRootSize.x, kRootSize.y};
}

Vec2 Transform::AnchorSpan(Rect parent) const {
    return {parent.w * (m_anchorMax.x - m_anchorMin.x), parent.h * (m_anchorMax.y - m_anchorMin.y)};
}

Vec2 Transform::AnchorPoint(Rect parent) const {
    const float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    const float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    // With parent.x = -100, width 200, anchors 0 and 1 and pivot 0.25, ax is 0.25 and the point is
    // at -50.
    return {parent.x + parent.w * ax, parent.y + parent.h * ay};
}

Vec3 Transform::localPosition() const {
    if (!m_anchored) return m_pos;
    const Vec2 at = AnchorPoint(ParentRect());
    return {at.x + m_pos.x, at.y + m_pos.y, m_pos.z};
}

void Transform::SetLocalPosition(Vec3 p) {
    if (!m_anchored) {
        m_pos = p;
        return;
    }
    const Vec2 at = AnchorPoint(ParentRect());
    m_pos = {p.x - at.x, p.y - at.y, p.z};
}

Vec2 Transform::size() const { return m_anchored ? AnchorSpan(ParentRect()) + m_size : m_size; }

void Transform::SetSize(Vec2 s) { m_size = m_anchored ? s - AnchorSpan(ParentRect()) : s; }

Rect Transform::LocalRect() const {
    const Vec2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchored = true;
    m_anchorMin = min;
    m_anchorMax = max;
}

void Transform::Stretch(float inset) {
    SetAnchors({0, 0}, {1, 1});
    // An inset of 10 stores a size of -20, so under a parent 200 wide size() gives 200 - 20 = 180.
    SetOffsets({inset, inset}, {-inset, -inset});
}

Vec2 Transform::offsetMin() const {
    return {m_pos.x - m_size.x * m_pivot.x, m_pos.y - m_size.y * m_pivot.y};
}

Vec2 Transform::offsetMax() const {
    return {m_pos.x + m_size.x * (1 - m_pivot.x), m_pos.y + m_size.y * (1 - m_pivot.y)};
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    m_size = max - min;
    // Uses the size just set above: min 10, size -20 and pivot 0.5 give position 0.
    m_pos = {min.x + m_size.x * m_pivot.x, min.y + m_size.y * m_pivot.y, m_pos.z};
}

Transform* Transform::parent() const {
    GameObject* p = m_owner ? m_owner->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    return Affine2::Trs(localPosition().xy(), m_rot, {m_scale.x, m_scale.y});
}

Affine2 Transform::WorldMatrix() const {
    const Transform* p = parent();
    // The parent's matrix stands on the left so that the local map is applied first.
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition();
    const Vec2 w = p->WorldMatrix().Apply(localPosition().xy());
    // z simply adds up along the chain, untouched by scale or rotation.
    return {w.x, w.y, p->position().z + m_pos.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    // Under a zero-scale parent the inverse is all zeros, so x and y become local 0.
    const Vec2 l = p->WorldMatrix().Inverse().Apply(world.xy());
    SetLocalPosition({l.x, l.y, world.z - p->position().z});
}

float Transform::rotation() const {
    const Transform* p = parent();
    // Angles are summed without wrapping: 350 under 20 reads 370.
    return p ? p->rotation() + m_rot : m_rot;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    m_rot = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies axis by axis and ignores rotation, so it can differ from WorldMatrix when a
    // rotated child has an unevenly scaled parent.
    return p ? p->lossyScale().Scaled(m_scale) : m_scale;
}

} // namespace engine
