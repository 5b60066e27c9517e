/*
 * Puts the text for an id into the tips panel's shared string, then opens that panel.
 */
#include "game/mall/simulation/MallTip.h"

#include "game/app/MultiLanguage.h"
#include "game/app/UIManager.h"
#include "game/app/UITips.h"

void MallTip::Show(int textId) {
    UITips::contentString = MultiLanguage::GetLanguageStringById(textId);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}
