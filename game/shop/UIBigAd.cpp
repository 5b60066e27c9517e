#include "game/shop/UIBigAd.h"

#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {
const bool kRegistered = (SingletonRegistry::Add([] {
                              UIBigAd::hasBigAdLoaded = false;
                              UIBigAd::isShowExitButton = false;
                          }),
                          true);
} // namespace

bool UIBigAd::TryToShow(bool isShowExit) {
    isShowExitButton = isShowExit;
    if (!hasBigAdLoaded) return false;
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    const bool show = isShowExit ? open > kExitMinOpenLevels
                                 : open > kMapMinOpenLevels && ViewMapController::EnterMapTimes() % 3 == 2;
    if (show) UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    return show;
}
