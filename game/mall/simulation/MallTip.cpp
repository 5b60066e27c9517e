#include "game/mall/simulation/MallTip.h"

#include "engine/core/Log.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UIManager.h"

void MallTip::Show(int textId) {
    engine::Log::Info("Mall notice: " + MultiLanguage::GetLanguageStringById(textId));
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}
