/*
 * Fills a level-end panel's title and stars from the current level in LevelDataManager, skipping a
 * widget whose Ref is empty.
 */
#include "game/cardgame/progression/LevelResult.h"

#include "game/app/MultiLanguageSolitaire.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/UIPlay.h"

void LevelResult::Refresh() const {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    if (auto* title = textTitle.Get())
        title->SetText(MultiLanguageSolitaire::GetLanguageStringById(UIPlay::kLevelTextId) + " " + std::to_string(level));
    // With 2 stars held, slots 0 and 1 are lit and slot 2 is drawn off.
    const int lit = levels.GetLevelStarCount(level);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (auto* star = stars[i].Get()) star->SetSprite(i < lit ? "icon_star" : "icon_star_off");
}
