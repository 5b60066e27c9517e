#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0}; // a zero-scale parent maps everything to one point
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine2::Bounds(Rect r) const {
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
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parent() const {
    GameObject* p = m_owner ? m_owner->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    return Affine2::Trs(m_pos.xy(), m_rot, {m_scale.x, m_scale.y});
}

Affine2 Transform::WorldMatrix() const {
    const Transform* p = parent();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return m_pos;
    const Vec2 w = p->WorldMatrix().Apply(m_pos.xy());
    return {w.x, w.y, p->position().z + m_pos.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        m_pos = world;
        return;
    }
    const Vec2 l = p->WorldMatrix().Inverse().Apply(world.xy());
    m_pos = {l.x, l.y, world.z - p->position().z};
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + m_rot : m_rot;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    m_rot = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().Scaled(m_scale) : m_scale;
}

} // namespace engine
