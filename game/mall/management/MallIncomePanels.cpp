/*
 * Registers the income-related panel templates through one call, handing the work to four template
 * classes that each register their own.
 */
#include "game/mall/management/MallIncomePanels.h"

#include "game/mall/management/BoosterTemplate.h"
#include "game/mall/management/CollectTemplate.h"
#include "game/mall/management/IdleCashTemplate.h"
#include "game/mall/management/ResearchTemplate.h"

void MallIncomePanels::Register() {
    ResearchTemplate::Register();
    BoosterTemplate::Register();
    IdleCashTemplate::Register();
    CollectTemplate::Register();
}
