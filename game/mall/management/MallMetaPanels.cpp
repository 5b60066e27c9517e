/*
 * Gathers the registration of the mall's reward, prestige and chest panels in one call, so
 * start-up code need not know each panel class.
 */
#include "game/mall/management/MallMetaPanels.h"

#include "game/mall/management/UIAdBoost.h"
#include "game/mall/management/UIChestConfirmPurchase.h"
#include "game/mall/management/UIChestOpen.h"
#include "game/mall/management/UIChestResult.h"
#include "game/mall/management/UIDailyLogin.h"
#include "game/mall/management/UIExpeditions.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/management/UIPrestigeMenu.h"
#include "game/mall/management/UIPrestigeSuccessfull.h"

// Each panel registers its own template; a new panel of this group needs its call added here.
void MallMetaPanels::Register() {
    UIAdBoost::Register();
    UIChestConfirmPurchase::Register();
    UIChestOpen::Register();
    UIChestResult::Register();
    UIDailyLogin::Register();
    UIExpeditions::Register();
    UIPrestige::Register();
    UIPrestigeMenu::Register();
    UIPrestigeSuccessfull::Register();
}
