/*
 * Turns taps on the button bar into panels: settings and store sound the tap and then open theirs,
 * map only sounds it, and play, also reached through ShowUIPlay, opens its panel with no sound
 * call here.
 */
#include "game/app/MapUIController.h"

#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISettingSolitaire.h"
#include "game/app/UISound.h"

void MapUIController::OnButtonSettingTaped() {
    UISound::ButtonTaped();
    UISettingSolitaire::OpenFromMap();
}

void MapUIController::OnButtonMapTaped() { UISound::ButtonTaped(); }

void MapUIController::OnButtonStoreTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIBoosterStore);
}

void MapUIController::OnButtonPlayTaped() { UIManager::Instance().OpenPanel(UIPanelType::UIPlay); }

void MapUIController::ShowUIPlay(int /*level*/) { OnButtonPlayTaped(); }
