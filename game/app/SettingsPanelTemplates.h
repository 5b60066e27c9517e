#pragma once

// The templates of the two settings panels and of the language and help panels they open.
class SettingsPanelTemplates {
public:
    static void Register();
};
