/*
 * Translates between toggles counted from 0 and languages counted from 1: language 7 switches on
 * toggle 6. If several toggles are on, the last one's language stays stored.
 */
#include "game/app/LanguagePanelModel.h"

#include "game/app/Language.h"

int LanguagePanelModel::ToggleOfCurrentLanguage(int toggleCount) {
    const int toggle = Language::currentLanguage - 1;
    return toggle >= 0 && toggle < toggleCount ? toggle : -1;
}

void LanguagePanelModel::OnToggleValueChanged(const std::vector<bool>& togglesOn) {
    for (size_t i = 0; i < togglesOn.size(); ++i) {
        if (!togglesOn[i]) continue;
        Language::SetCurrentLangugae(static_cast<int>(i) + 1);
        Language::languageChangeAction.Invoke();
    }
}
