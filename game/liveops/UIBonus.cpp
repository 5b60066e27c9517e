/*
 * Answers the tap with the button sound, then opens the lucky wheel panel.
 */
#include "game/liveops/UIBonus.h"

#include "game/app/UIManager.h"
#include "game/app/UISound.h"

void UIBonus::OnButtonLuckyWheelTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UILuckyWheel);
}
