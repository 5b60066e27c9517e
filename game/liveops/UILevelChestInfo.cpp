/*
 * Works out the target from the player's current level on entering and puts it between two
 * translated phrases.
 */
#include "game/liveops/UILevelChestInfo.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/LevelChestModel.h"

void UILevelChestInfo::OnEnter() {
    UIBasePanel::OnEnter();
    const int target = LevelChestModel::TargetLevel(LevelDataManager::Instance().CurrentLevel());
    // A target of 20 reads as text 55, then 20, then text 56.
    if (engine::Text* t = textContent.Get())
        t->SetText(MultiLanguageSolitaire::GetLanguageStringById(kReachTextId) + " " + std::to_string(target) + " " +
                   MultiLanguageSolitaire::GetLanguageStringById(kToOpenTextId));
}
