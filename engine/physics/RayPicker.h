#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PickHit {
    int collider = 0;
    int owner = 0;
    float sort = 0;
};

// Picking by a ray from the camera through a point on the screen. The camera
// looks straight down the z axis, so the ray meets every collider whose
// outline contains the point, however many overlap there (cards lying on
// each other). Colliders are rectangles or circles in one 2D space, each
// with an owner id and a sort value (higher lies on top).
class RayPicker {
public:
    // Rectangle of `size` centred on `center`, turned by `angle` degrees.
    int AddRect(int owner, Vec2 center, Vec2 size, float sort, float angle = 0);
    int AddCircle(int owner, Vec2 center, float radius, float sort);

    // False for an unknown collider.
    bool SetRect(int collider, Vec2 center, Vec2 size, float angle = 0);
    bool SetCircle(int collider, Vec2 center, float radius);
    bool SetSort(int collider, float sort);
    // A disabled collider is never hit.
    bool SetEnabled(int collider, bool enabled);
    void Remove(int collider);
    void RemoveOwner(int owner);
    void Clear();
    std::size_t Count() const { return m_colliders.size(); }

    // Every collider under the point, highest sort first; on equal sort the
    // one added first comes first. Edges count as inside.
    std::vector<PickHit> PickAll(Vec2 point) const;
    std::optional<PickHit> PickTop(Vec2 point) const;

private:
    struct Collider {
        int id;
        int owner;
        float sort;
        bool circle;
        bool enabled;
        Vec2 center;
        Vec2 halfSize; // rectangle; halfSize.x is the radius of a circle
        float cosAngle, sinAngle;
    };
    bool Contains(const Collider& c, Vec2 point) const;
    Collider* Find(int collider);
    int Add(Collider c);

    std::vector<Collider> m_colliders;
    int m_nextId = 1;
};

} // namespace engine
