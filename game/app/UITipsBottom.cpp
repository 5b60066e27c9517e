/*
 * Stores the message, then opens the panel that reads it.
 */
#include "game/app/UITipsBottom.h"

#include "game/app/UIManager.h"

void UITipsBottom::Show(const std::string& message) {
    contentString = message;
    UIManager::Instance().OpenPanel(UIPanelType::UITipsBottom);
}
