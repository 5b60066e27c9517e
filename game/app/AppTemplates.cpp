#include "game/app/AppTemplates.h"

#include "game/app/RewardPanelTemplates.h"
#include "game/app/SettingsPanelTemplates.h"
#include "game/app/UIRootView.h"

void AppTemplates::Register() {
    UIRootView::Register();
    RewardPanelTemplates::Register();
    SettingsPanelTemplates::Register();
}
