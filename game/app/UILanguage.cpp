#include "game/app/UILanguage.h"

#include "engine/ui/Toggle.h"
#include "game/app/LanguagePanelModel.h"

void UILanguage::OnEnter() {
    UIBasePanel::OnEnter();
    const int current = LanguagePanelModel::ToggleOfCurrentLanguage(static_cast<int>(toggles.size()));
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].Get()) t->SetIsOnWithoutNotify(static_cast<int>(i) == current);
}

// Only the toggle turned on acts: the one its group turned off is reported too, and acting on
// both would announce the change twice.
void UILanguage::OnToggleValueChanged(bool value) {
    if (!value) return;
    std::vector<bool> on;
    on.reserve(toggles.size());
    for (const auto& ref : toggles) on.push_back(ref && ref->isOn());
    LanguagePanelModel::OnToggleValueChanged(on);
}
