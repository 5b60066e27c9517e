/*
 * Opens the settings panel from the map and keeps its banner on advert 0, so the fill and the tap
 * must use the same index.
 */
#include "game/app/UISettingSolitaire.h"

#include "game/app/BottomViewsManager.h"
#include "game/app/SideAdBanner.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"

namespace {
const bool kRegistered =
    (SingletonRegistry::Add([] { UISettingSolitaire::currentType = BottomViewType::ViewIdleLumvo; }), true);
}

void UISettingSolitaire::OpenFromMap() {
    BottomViewsManager* views = BottomViewsManager::Instance();
    // Set before the panel opens, since OpenedFrom reads it; without a views manager the default
    // applies.
    currentType = views ? views->MapView() : BottomViewType::ViewIdleLumvo;
    UIManager::Instance().OpenPanel(UIPanelType::UISettingSolitaire);
}

void UISettingSolitaire::RefreshContent() {
    SettingsPanel::RefreshContent();
    SideAdBanner::Fill(leftAd, leftAdImage, 0);
}

void UISettingSolitaire::OnButtonPlayGameTadped() {
    UISound::ButtonTaped();
    SideAdBanner::Open(0);
}
