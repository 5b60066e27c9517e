/*
 * Converts between a value from 0 to 1 and the place of a handle on a track. The setters store
 * their field and end in UpdateVisuals, which lays the handle out from CentreFor and HandleLength.
 * Pointer events run the other way: Along gives a place on the track, SetFromCentre makes it a
 * value, and SetValue leads back to the same redraw.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Scrollbar::SetSize(float s) {
    m_size = std::isfinite(s) ? std::clamp(s, 0.0f, 1.0f) : 1.0f;
    UpdateVisuals();
}

void Scrollbar::SetMinHandleLength(float units) {
    m_minHandle = std::isfinite(units) ? std::max(0.0f, units) : 40.0f;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

void Scrollbar::SetHandle(GameObject* handle) {
    m_handle = handle ? handle->ref() : Ref<GameObject>();
    // UpdateVisuals writes the handle's centre as its position, which is only right with a centred
    // pivot.
    if (handle) handle->transform().SetPivot({0.5f, 0.5f});
    UpdateVisuals();
}

void Scrollbar::Apply(float v, bool notify) {
    const float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    const bool changed = c != m_value;
    // The value is stored and the handle moved before listeners run, so a listener reads the new
    // state. NaN or infinity counts as 0.
    m_value = c;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_value);
}

int Scrollbar::AxisIndex() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Scrollbar::TrackLength() const {
    const Vec2 s = transform().size();
    return AxisIndex() == 0 ? s.x : s.y;
}

float Scrollbar::HandleLength() const {
    const float track = TrackLength();
    // The minimum is capped at the track, so the handle never outgrows it. With size 0.2 and
    // minimum 40, a track of 300 gives 60, 100 gives 40 and 30 gives 30.
    return std::max(track * m_size, std::min(m_minHandle, track));
}

float Scrollbar::CentreFor(float value) const {
    const float travel = TrackLength() - HandleLength();
    const float t = Reversed() ? 1.0f - value : value;
    // Track 300 and handle 60 leave 240 of travel: value 0.25 puts the centre at 90, or at 210
    // when reversed.
    return HandleLength() / 2 + t * travel;
}

float Scrollbar::Along(Vec2 canvasPoint) const {
    const Rect r = transform().LocalRect();
    const Vec2 local = transform().InverseTransformPoint(canvasPoint);
    return AxisIndex() == 0 ? local.x - r.x : local.y - r.y;
}

void Scrollbar::SetFromCentre(float centre) {
    const float travel = TrackLength() - HandleLength();
    // A handle that fills the track cannot move; returning keeps the value and avoids dividing by
    // zero.
    if (travel <= 0) return;
    const float t = std::clamp((centre - HandleLength() / 2) / travel, 0.0f, 1.0f);
    SetValue(Reversed() ? 1.0f - t : t);
}

void Scrollbar::UpdateVisuals() {
    GameObject* h = m_handle.Get();
    if (!h || !gameObject()) return;
    const Rect r = transform().LocalRect();
    const float centre = CentreFor(m_value);
    Transform& ht = h->transform();
    Vec3 p = ht.localPosition();
    if (AxisIndex() == 0) {
        ht.SetSize({HandleLength(), r.h});
        p.x = r.x + centre;
        p.y = r.y + r.h / 2;
    } else {
        ht.SetSize({r.w, HandleLength()});
        p.x = r.x + r.w / 2;
        p.y = r.y + centre;
    }
    ht.SetLocalPosition(p);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    const float at = Along(e.position), centre = CentreFor(m_value);
    if (std::fabs(at - centre) <= HandleLength() / 2) {
        // Keeping the offset stops the handle from jumping under the pointer when OnDrag subtracts
        // it.
        m_grab = at - centre;
    } else {
        m_grab = 0;
        SetFromCentre(at);
    }
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromCentre(Along(e.position) - m_grab);
}

} // namespace engine
