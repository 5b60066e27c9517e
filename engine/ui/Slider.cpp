/*
 * Keeps a number within a range and shows it as a fill amount and a handle position. Every change
 * of value, range or rounding passes through Apply, which clamps, stores, redraws and then
 * notifies. Pointer events become a fraction of the width in SetFromPointer and join the same path
 * through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) v = m_min;
    v = std::clamp(v, m_min, m_max);
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::Apply(float v, bool notify) {
    const float c = Clamp(v);
    const bool changed = c != m_value;
    // Stored and drawn before the callback, so listeners see the new value.
    m_value = c;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_value);
}

// An empty range gives 0 instead of dividing by zero. In a range of 10 to 30, value 15 gives 0.25.
float Slider::normalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(m_min + (m_max - m_min) * t); }

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min)) min = 0;
    if (!std::isfinite(max)) max = min;
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    // Reapplying fits the old value to the new range and may notify. The redraw matters even if
    // the value stays: 5 is halfway in 0 to 10 but a quarter of 0 to 20.
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    SetValue(m_value);
}

void Slider::SetFillImage(Image* image) {
    m_fill = Ref<Image>(image);
    if (image) image->SetFillMethod(Image::FillMethod::Horizontal);
    UpdateVisuals();
}

void Slider::SetHandle(GameObject* handle) {
    m_handle = handle ? handle->ref() : Ref<GameObject>();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (Image* fill = m_fill.Get()) fill->SetFillAmount(t);
    GameObject* h = m_handle.Get();
    if (!h || !gameObject()) return;
    const Transform& self = transform();
    // Local x is 0 at the pivot. With width 200 and pivot 0.5 the left edge is -100, so a fraction
    // of 0.25 puts the handle at -50.
    const float left = -self.pivot().x * self.size().x;
    // The handle is a child; only its x follows the value.
    Vec3 p = h->transform().localPosition();
    p.x = left + t * self.size().x;
    h->transform().SetLocalPosition(p);
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
    const Transform& self = transform();
    const float w = self.size().x;
    if (w <= 0) return;
    const Vec2 local = self.InverseTransformPoint(canvasPoint);
    const float left = -self.pivot().x * w;
    SetNormalizedValue(std::clamp((local.x - left) / w, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

} // namespace engine
