/*
 * Keeps the members as references that may turn null, skips those when reading and drops them
 * whenever a toggle joins or leaves. Members are switched off by writing their state directly, not
 * through Toggle::Apply, so the rule that keeps the last one on does not hold here.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [t](const Ref<Toggle>& r) { return r.Get() == t; }))
        m_toggles.push_back(Ref<Toggle>(t));
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(m_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : m_toggles)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    // Handlers run inside the loop and may join or leave the group, so it walks a copy.
    const auto copy = m_toggles;
    for (const auto& r : copy) {
        Toggle* t = r.Get();
        if (!t || t == on || !t->isOn()) continue;
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

// Null matches no member, so none is spared, whatever allowSwitchOff says.
void ToggleGroup::SetAllTogglesOff(bool notify) { NotifyOn(nullptr, notify); }

} // namespace engine
