/*
 * Hands title, text and icon to the reward pop-up through statics, which Show sets before opening
 * because the panel reads them from there.
 */
#include "game/app/UISuccessful.h"

#include "engine/core/Log.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"

namespace {
// The comma expression runs the registration while this constant is initialised.
const bool kRegistered = (SingletonRegistry::Add([] { UISuccessful::Reset(); }), true);
}

void UISuccessful::Reset() {
    title.clear();
    content.clear();
    type = UISuccessfullType::Income2xForever;
}

void UISuccessful::Show(const std::string& titleText, const std::string& contentText, UISuccessfullType icon) {
    title = titleText;
    content = contentText;
    type = icon;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

void UISuccessful::SelfClose() {
    engine::Log::Debug("UISuccessful CloseDDD");
    RewardPopUp::SelfClose();
}
