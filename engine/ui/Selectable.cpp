/*
 * Keeps track of whether a control is being held and starts or ends its pressed look. A press
 * begins only while the control is interactable; pointer up, disabling, destruction and
 * SetInteractable(false) all end it through EndPress.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressVisual.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    if (!on) EndPress();
}

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = m_target.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    if (ShowsPressedLook()) PressVisual::Press(gameObject());
}

void Selectable::OnPointerUp(const PointerEventData&) { EndPress(); }

void Selectable::EndPress() {
    // Several endings can follow one press, such as disable and then destroy, so only the first
    // may release the look.
    if (!m_pressed) return;
    m_pressed = false;
    PressVisual::Release(gameObject());
}

void Selectable::OnDisable() { EndPress(); }
void Selectable::OnDestroy() { EndPress(); }

} // namespace engine
