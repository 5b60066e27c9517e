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
//
// A transform can also be anchored to its parent's rectangle (a root one to
// the reference canvas): anchorMin and anchorMax are points of that rectangle
// (0..1 on each axis); the object's size is the span between them plus
// sizeDelta, and its pivot sits at anchoredPosition from the anchor point the
// pivot picks between them. Equal anchors pin the object to one point of its
// parent; spread anchors stretch it with the parent. Position and size are
// worked out from the parent each time they are read, so a parent resized by
// a tween or a layout carries its anchored children along with no update
// pass. Until anchors are set, position and size are stored as given and
// positions are relative to the parent's pivot, as before anchors existed.
class Transform {
public:
    // What an anchored root lays out against: the reference canvas, centred on the origin.
    static constexpr Vec2 kRootSize{720, 1280};

    explicit Transform(GameObject* owner) : m_owner(owner) {}

    GameObject* gameObject() const { return m_owner; }

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return m_rot; }
    void SetLocalRotation(float degrees) { m_rot = degrees; }
    Vec3 localScale() const { return m_scale; }
    void SetLocalScale(Vec3 s) { m_scale = s; }
    void SetLocalScale(float s) { m_scale = {s, s, s}; }
    Vec2 size() const;
    void SetSize(Vec2 s);
    // Point of the rectangle the position refers to: (0.5, 0.5) is the centre.
    // Changing it keeps anchoredPosition, so the rectangle moves.
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 p) { m_pivot = p; }

    bool anchored() const { return m_anchored; }
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    // Anchors the transform; anchoredPosition and sizeDelta keep their
    // values (for a transform not yet anchored: its position and size).
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 point) { SetAnchors(point, point); }
    // Stretches over the whole parent, inset by `inset` on every side.
    void Stretch(float inset = 0);
    // The pivot's offset from its anchor point (the local position for an
    // unanchored transform).
    Vec2 anchoredPosition() const { return m_pos.xy(); }
    void SetAnchoredPosition(Vec2 p) { m_pos = {p.x, p.y, m_pos.z}; }
    // Size beyond the span of the anchors (the size for an unanchored one).
    Vec2 sizeDelta() const { return m_size; }
    void SetSizeDelta(Vec2 d) { m_size = d; }
    // The lower-left and upper-right corners relative to their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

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
    Rect LocalRect() const;
    // The object's rectangle in world space (axis-aligned bounds).
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    Transform* parent() const;

private:
    // The parent's rectangle in the parent's space (the canvas for a root).
    Rect ParentRect() const;
    Vec2 AnchorSpan(Rect parent) const;
    Vec2 AnchorPoint(Rect parent) const;

    GameObject* m_owner;
    Vec3 m_pos{}; // anchoredPosition and z when anchored
    float m_rot = 0;
    Vec3 m_scale{1, 1, 1};
    Vec2 m_size{}; // sizeDelta when anchored
    Vec2 m_pivot{0.5f, 0.5f};
    bool m_anchored = false;
    Vec2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f};
};

} // namespace engine
