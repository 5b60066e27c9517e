#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float AxisMin(Rect r, int axis) { return axis == 0 ? r.x : r.y; }
float AxisSize(Rect r, int axis) { return axis == 0 ? r.w : r.h; }
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

Rect BoundsOf(const Affine2& m, const Transform& t) { return m.Bounds(t.LocalRect()); }

} // namespace

void ScrollRect::SetContent(GameObject* content) {
    m_content = content ? content->ref() : Ref<GameObject>();
    m_haveNotified = false;
    m_havePrev = false;
}

GameObject* ScrollRect::viewport() const {
    if (GameObject* v = m_viewport.Get()) return v;
    return gameObject();
}

void ScrollRect::SetViewport(GameObject* viewport) { m_viewport = viewport ? viewport->ref() : Ref<GameObject>(); }

void ScrollRect::SetDecelerationRate(float r) { m_deceleration = std::isfinite(r) ? std::clamp(r, 0.0f, 1.0f) : 0.135f; }

Rect ScrollRect::ViewBounds() const {
    const Transform& t = viewport()->transform();
    return BoundsOf(Affine2{}, t);
}

Rect ScrollRect::ContentBounds() const {
    GameObject* c = content();
    if (!c) return ViewBounds();
    const Affine2 m = viewport()->transform().WorldMatrix().Inverse() * c->transform().WorldMatrix();
    return BoundsOf(m, c->transform());
}

Vec2 ScrollRect::ContentMin() const {
    const Rect r = ContentBounds();
    return {r.x, r.y};
}

Vec2 ScrollRect::ViewLocal(Vec2 canvasPoint) const { return viewport()->transform().InverseTransformPoint(canvasPoint); }

void ScrollRect::MoveContent(Vec2 delta) {
    GameObject* c = content();
    if (!c || (delta.x == 0 && delta.y == 0)) return;
    const Affine2 vw = viewport()->transform().WorldMatrix();
    const Vec2 world{vw.a * delta.x + vw.c * delta.y, vw.b * delta.x + vw.d * delta.y};
    Transform& t = c->transform();
    t.SetPosition(t.position() + Vec3{world.x, world.y, 0});
}

Vec2 ScrollRect::ClampOffset(Rect content) const {
    Vec2 offset;
    if (m_movement != MovementType::Clamped || !this->content()) return offset;
    const Rect view = ViewBounds();
    const Vec2 pivot = this->content()->transform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float cMin = AxisMin(content, axis), size = AxisSize(content, axis);
        const float vMin = AxisMin(view, axis), vSize = AxisSize(view, axis);
        float target;
        if (size >= vSize) {
            target = std::clamp(cMin, vMin + vSize - size, vMin);
        } else {
            Vec2 p = pivot;
            target = vMin + (vSize - size) * Axis(p, axis);
        }
        Axis(offset, axis) = target - cMin;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect content = ContentBounds(), view = ViewBounds();
    const float hidden = AxisSize(content, axis) - AxisSize(view, axis);
    const float cMin = AxisMin(content, axis), vMin = AxisMin(view, axis);
    if (hidden <= 0) return vMin > cMin + 1e-4f ? 1.0f : 0.0f;
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float v) {
    if (!content() || !std::isfinite(v)) return;
    if (m_movement == MovementType::Clamped) v = std::clamp(v, 0.0f, 1.0f);
    const Rect content = ContentBounds(), view = ViewBounds();
    const float hidden = AxisSize(content, axis) - AxisSize(view, axis);
    if (hidden <= 0) return;
    const float target = AxisMin(view, axis) - v * hidden;
    Vec2 delta;
    Axis(delta, axis) = target - AxisMin(content, axis);
    MoveContent(delta);
    Axis(m_velocity, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    m_dragging = true;
    m_velocity = {};
    // From the press point: the drag threshold is part of the drag.
    m_pointerStart = ViewLocal(e.pressPosition);
    m_contentStartMin = ContentMin();
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!m_dragging || !content()) return;
    Vec2 d = ViewLocal(e.position) - m_pointerStart;
    if (!m_horizontal) d.x = 0;
    if (!m_vertical) d.y = 0;
    const Vec2 desiredMin = m_contentStartMin + d;
    const Rect now = ContentBounds();
    Rect moved = now;
    moved.x = desiredMin.x;
    moved.y = desiredMin.y;
    const Vec2 clamp = ClampOffset(moved);
    MoveContent(desiredMin + clamp - Vec2{now.x, now.y});
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (!m_dragging) return;
    m_dragging = false;
    if (!m_inertia) m_velocity = {};
    onEndDrag.Invoke(e);
}

void ScrollRect::Update() {
    if (m_dragging || !content()) return;
    const float dt = Time::deltaTime();
    if (dt <= 0 || (m_velocity.x == 0 && m_velocity.y == 0)) return;
    if (!m_inertia) {
        m_velocity = {};
        return;
    }
    const float keep = std::pow(m_deceleration, dt);
    m_velocity = m_velocity * keep;
    if (std::fabs(m_velocity.x) < 1) m_velocity.x = 0;
    if (std::fabs(m_velocity.y) < 1) m_velocity.y = 0;
    if (!m_horizontal) m_velocity.x = 0;
    if (!m_vertical) m_velocity.y = 0;
    Rect r = ContentBounds();
    const Vec2 start{r.x, r.y};
    r.x += m_velocity.x * dt;
    r.y += m_velocity.y * dt;
    const Vec2 clamp = ClampOffset(r);
    // Coasting into an edge stops there.
    if (clamp.x != 0) m_velocity.x = 0;
    if (clamp.y != 0) m_velocity.y = 0;
    MoveContent(Vec2{r.x, r.y} + clamp - start);
}

void ScrollRect::LateUpdate() {
    if (!content()) return;
    if (!m_dragging) MoveContent(ClampOffset(ContentBounds()));
    const Vec2 now = ContentMin();
    const float dt = Time::deltaTime();
    if (m_dragging && m_inertia && m_havePrev && dt > 0) {
        const Vec2 v = (now - m_prevMin) * (1.0f / dt);
        const float k = std::min(1.0f, dt * 10.0f);
        m_velocity = m_velocity + (v - m_velocity) * k;
    }
    m_prevMin = now;
    m_havePrev = true;
    if (!m_haveNotified) {
        m_notifiedMin = now;
        m_haveNotified = true;
        return;
    }
    if ((now - m_notifiedMin).Length() > 1e-4f) {
        m_notifiedMin = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

} // namespace engine
