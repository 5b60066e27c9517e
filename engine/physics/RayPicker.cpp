/*
 * Keeps a flat list of rectangles and circles and finds those under a point. Add gives each
 * collider an id, and the setters look it up through Find to change it in place. PickAll tests the
 * enabled colliders with Contains and sorts the hits, and PickTop takes the first of them. The
 * list stays in insertion order, which decides ties between equal sort values.
 */
#include "engine/physics/RayPicker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// A non-finite or negative extent makes a collider that nothing hits.
float Extent(float v, int collider) {
    if (std::isfinite(v) && v >= 0) return v;
    Log::Warning("RayPicker: collider " + std::to_string(collider) + " has an invalid size, it will not be hit");
    // Contains requires an extent above zero, so 0 disables the shape. A size given as exactly 0
    // has the same effect without the warning.
    return 0.0f;
}

} // namespace

int RayPicker::Add(Collider c) {
    // Replaces the placeholder id passed in. The counter is not reset by Clear, so an old id
    // cannot come to mean a newer collider.
    c.id = m_nextId++;
    m_colliders.push_back(c);
    return c.id;
}

int RayPicker::AddRect(int owner, Vec2 center, Vec2 size, float sort, float angle) {
    const int id = Add({0, owner, sort, false, true, {}, {}, 1, 0});
    // Geometry is set after the collider has its id, so a size warning can name it and creation
    // shares the setter's checks.
    SetRect(id, center, size, angle);
    return id;
}

int RayPicker::AddCircle(int owner, Vec2 center, float radius, float sort) {
    const int id = Add({0, owner, sort, true, true, {}, {}, 1, 0});
    SetCircle(id, center, radius);
    return id;
}

// The pointer leads into the vector, so it is valid only until a collider is added or removed.
RayPicker::Collider* RayPicker::Find(int collider) {
    const auto it = std::find_if(m_colliders.begin(), m_colliders.end(),
                                 [collider](const Collider& c) { return c.id == collider; });
    return it == m_colliders.end() ? nullptr : &*it;
}

bool RayPicker::SetRect(int collider, Vec2 center, Vec2 size, float angle) {
    Collider* c = Find(collider);
    if (!c) return false;
    if (!std::isfinite(angle)) angle = 0;
    c->circle = false;
    c->center = center;
    // Stored as half sizes because Contains measures from the centre.
    c->halfSize = {Extent(size.x, collider) * 0.5f, Extent(size.y, collider) * 0.5f};
    // Worked out once here, so a pick needs no trigonometry.
    c->cosAngle = std::cos(angle * kDegToRad);
    c->sinAngle = std::sin(angle * kDegToRad);
    return true;
}

bool RayPicker::SetCircle(int collider, Vec2 center, float radius) {
    Collider* c = Find(collider);
    if (!c) return false;
    // Also turns a rectangle into a circle, keeping its id, owner, sort and enabled state.
    c->circle = true;
    c->center = center;
    c->halfSize = {Extent(radius, collider), 0};
    return true;
}

bool RayPicker::SetSort(int collider, float sort) {
    Collider* c = Find(collider);
    if (c) c->sort = sort;
    return c != nullptr;
}

bool RayPicker::SetEnabled(int collider, bool enabled) {
    Collider* c = Find(collider);
    if (c) c->enabled = enabled;
    return c != nullptr;
}

void RayPicker::Remove(int collider) {
    std::erase_if(m_colliders, [collider](const Collider& c) { return c.id == collider; });
}

void RayPicker::RemoveOwner(int owner) {
    std::erase_if(m_colliders, [owner](const Collider& c) { return c.owner == owner; });
}

void RayPicker::Clear() { m_colliders.clear(); }

bool RayPicker::Contains(const Collider& c, Vec2 point) const {
    const Vec2 d = point - c.center;
    if (c.circle) return c.halfSize.x > 0 && d.x * d.x + d.y * d.y <= c.halfSize.x * c.halfSize.x;
    // Into the rectangle's own axes: rotate by -angle.
    const float lx = d.x * c.cosAngle + d.y * c.sinAngle;
    // A 4 by 2 rectangle turned by 90 degrees has half size (2, 1). An offset of (0, 1.5) maps to
    // lx 1.5, ly 0 and is inside; (1.5, 0) maps to lx 0, ly -1.5 and is outside.
    const float ly = -d.x * c.sinAngle + d.y * c.cosAngle;
    return c.halfSize.x > 0 && c.halfSize.y > 0 && std::fabs(lx) <= c.halfSize.x && std::fabs(ly) <= c.halfSize.y;
}

std::vector<PickHit> RayPicker::PickAll(Vec2 point) const {
    std::vector<PickHit> hits;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return hits;
    for (const Collider& c : m_colliders) {
        if (c.enabled && Contains(c, point)) hits.push_back({c.id, c.owner, c.sort});
    }
    // The sort must be stable, or colliders with equal sort values would lose their insertion
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) { return a.sort > b.sort; });
    return hits;
}

std::optional<PickHit> RayPicker::PickTop(Vec2 point) const {
    auto hits = PickAll(point);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

} // namespace engine
