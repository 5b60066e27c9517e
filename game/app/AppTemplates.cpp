/*
 * Hands registration on to each template class in turn, from the panel root through the reward and
 * settings panels to the ads and shop, keeping no state itself.
 */
#include "game/app/AppTemplates.h"

#include "game/app/RewardPanelTemplates.h"
#include "game/app/SettingsPanelTemplates.h"
#include "game/app/UIRootView.h"
#include "game/shop/AdTemplates.h"
#include "game/shop/ShopTemplates.h"
#include "game/shop/UIRateUs.h"
#include "game/shop/UIVideoBonus.h"

void AppTemplates::Register() {
    UIRootView::Register();
    RewardPanelTemplates::Register();
    SettingsPanelTemplates::Register();
    // The shop's panels that the settings panels open.
    UIRateUs::Register();
    UIVideoBonus::Register();
    AdTemplates::Register();
    ShopTemplates::Register();
}
