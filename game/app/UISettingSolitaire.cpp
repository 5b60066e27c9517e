#include "game/app/UISettingSolitaire.h"

#include "game/app/BottomViewsManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"

namespace {
const bool kRegistered =
    (SingletonRegistry::Add([] { UISettingSolitaire::currentType = BottomViewType::ViewIdleLumvo; }), true);
}

void UISettingSolitaire::OpenFromMap() {
    BottomViewsManager* views = BottomViewsManager::Instance();
    currentType = views ? views->MapView() : BottomViewType::ViewIdleLumvo;
    UIManager::Instance().OpenPanel(UIPanelType::UISettingSolitaire);
}
