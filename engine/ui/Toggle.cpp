/*
 * Flips a toggle's state and keeps its graphic and its group in step with it. Taps and both
 * setters go through Apply, which turns down a change before it writes anything and switches the
 * rest of the group off before it tells this toggle's listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    ToggleGroup* g = m_group.Get();
    // The last toggle on in a group that needs one stays on.
    if (!on && m_isOn && g && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
    if (on == m_isOn) return;
    // Stored before anyone is told, so a handler that reads isOn or sets the same value again
    // finds the change already made.
    m_isOn = on;
    ShowGraphic();
    if (on && g) g->NotifyOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(this);
    m_group = Ref<ToggleGroup>(group);
    if (!group) return;
    group->Register(this);
    // A toggle that joins while on wins: members already on go off, with their events.
    if (m_isOn) group->NotifyOn(this, true);
}

void Toggle::SetGraphic(GameObject* obj) {
    m_graphic = obj ? obj->ref() : Ref<GameObject>();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (GameObject* g = m_graphic.Get()) g->SetActive(m_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    Selectable::OnDestroy();
    if (ToggleGroup* g = m_group.Get()) g->Unregister(this);
}

} // namespace engine
