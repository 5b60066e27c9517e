#include "game/cardgame/progression/LevelResult.h"

#include "game/app/BottomViewsManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIBasePanel.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/UIPlay.h"

void LevelResult::Refresh() const {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    if (auto* title = textTitle.Get())
        title->SetText(MultiLanguageSolitaire::GetLanguageStringById(UIPlay::kLevelTextId) + " " + std::to_string(level));
    const int lit = levels.GetLevelStarCount(level);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (auto* star = stars[i].Get()) star->SetSprite(i < lit ? "icon_star" : "icon_star_off");
}

void LevelResult::Next(UIBasePanel& panel) {
    panel.OnCloseAnimationFinshied();
    // The home map offers the highest open level next.
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentLevel(levels.OpenLevelsCount());
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewIdleLumvo);
}
