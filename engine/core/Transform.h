#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map applied after `o`.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;
    // The axis-aligned bounds of a rectangle after this map.
    Rect Bounds(Rect r) const;
    static Affine2 Trs(Vec2 t, float degrees, Vec2 s);
};

// Position, rotation (about z, degrees) and scale relative to the parent, plus
// a size for objects with an extent (UI rectangles, colliders).
class Transform {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}

    GameObject* gameObject() const { return m_owner; }

    Vec3 localPosition() const { return m_pos; }
    void SetLocalPosition(Vec3 p) { m_pos = p; }
    float localRotation() const { return m_rot; }
    void SetLocalRotation(float degrees) { m_rot = degrees; }
    Vec3 localScale() const { return m_scale; }
    void SetLocalScale(Vec3 s) { m_scale = s; }
    void SetLocalScale(float s) { m_scale = {s, s, s}; }
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 s) { m_size = s; }
    // Point of the rectangle the position refers to: (0.5, 0.5) is the centre.
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 p) { m_pivot = p; }

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    // The object's rectangle around its pivot, in its own space.
    Rect LocalRect() const { return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y}; }
    // The object's rectangle in world space (axis-aligned bounds).
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    Transform* parent() const;

private:
    GameObject* m_owner;
    Vec3 m_pos{};
    float m_rot = 0;
    Vec3 m_scale{1, 1, 1};
    Vec2 m_size{};
    Vec2 m_pivot{0.5f, 0.5f};
};

} // namespace engine
