#pragma once
#include <vector>

// What the language panel does with its toggles: toggle i (from 0) stands
// for language i + 1.
class LanguagePanelModel {
public:
    // The toggle to switch on when the panel opens, or -1 when the current
    // language has none among `toggleCount` toggles.
    static int ToggleOfCurrentLanguage(int toggleCount);
    // After a toggle changed: every toggle that is on, in order, becomes the
    // language and announces the change.
    static void OnToggleValueChanged(const std::vector<bool>& togglesOn);
};
