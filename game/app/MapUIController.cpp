#include "game/app/MapUIController.h"

#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISettingSolitaire.h"

void MapUIController::OnButtonSettingTaped() {
    PlaySound("button_taped");
    UISettingSolitaire::OpenFromMap();
}

void MapUIController::OnButtonMapTaped() { PlaySound("button_taped"); }

void MapUIController::OnButtonStoreTaped() {
    PlaySound("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIBoosterStore);
}

void MapUIController::OnButtonPlayTaped() { UIManager::Instance().OpenPanel(UIPanelType::UIPlay); }

void MapUIController::ShowUIPlay(int /*level*/) { OnButtonPlayTaped(); }
