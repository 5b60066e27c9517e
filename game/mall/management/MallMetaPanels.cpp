#include "game/mall/management/MallMetaPanels.h"

#include "game/mall/management/UIAdBoost.h"
#include "game/mall/management/UIExpeditions.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/management/UIPrestigeMenu.h"
#include "game/mall/management/UIPrestigeSuccessfull.h"

void MallMetaPanels::Register() {
    UIAdBoost::Register();
    UIExpeditions::Register();
    UIPrestige::Register();
    UIPrestigeMenu::Register();
    UIPrestigeSuccessfull::Register();
}
