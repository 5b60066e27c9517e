/*
 * Shows the farm bar from the second open level on and the steps toggle five levels past the
 * farm's gate; both are checked when the bar is enabled, or when RefreshContent is called.
 */
#include "game/farm/FarmBottom.h"

#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/IdleFarmItem.h"

void FarmBottom::RefreshContent() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    ViewShow::Set(objFarmBottomItems, open > 1);
    ViewShow::Set(objUpgradeTimes, open >= IdleFarmItem::openLevel + kUpgradeTimesAfter);
}
