/*
 * Decides whether the big advert may open, then fills the panel. TryToShow stores the mode in a
 * static flag, and OnEnter reads it to show or hide the exit and cancel buttons. The flag must
 * therefore be set before the panel opens.
 */
#include "game/shop/UIBigAd.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewMapController.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/BigAd.h"

namespace {
// The comma expression runs Add during static initialisation; the registered function puts the
// mode back to false.
const bool kRegistered = (SingletonRegistry::Add([] { UIBigAd::isShowExitButton = false; }), true);

bool GateHolds(bool isShowExit) {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    if (isShowExit) return open >= UIBigAd::kExitMinOpenLevels;
    // With a cycle of 3 and a remainder of 2, home showings 2, 5 and 8 pass, while 3 and 4 do not.
    return open >= UIBigAd::kMapMinOpenLevels &&
           ViewMapController::EnterMapTimes() % UIBigAd::kMapShowingCycle == UIBigAd::kMapShowingInCycle;
}
} // namespace

bool UIBigAd::TryToShow(bool isShowExit) {
    isShowExitButton = isShowExit;
    // A refusal still leaves the new mode stored, but no panel opens.
    if (!BigAd::Instance().hasBigAdLoaded || !GateHolds(isShowExit)) return false;
    UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    return true;
}

void UIBigAd::OnEnter() {
    UIBasePanel::OnEnter();
    ViewShow::Set(buttonExit, isShowExitButton);
    ViewShow::Set(buttonCancel, isShowExitButton);
    if (engine::Image* image = imageAd.Get()) image->SetSprite(BigAd::Instance().GetAdSprite());
}

void UIBigAd::OnButtonDownloadTaped() {
    UISound::ButtonTaped();
    BigAd::Instance().OpenMarket();
}

void UIBigAd::OnButtonExitTaped() {
    UISound::ButtonTaped();
    engine::Platform::Quit();
}
