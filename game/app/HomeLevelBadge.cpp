/*
 * Writes the count of open levels to the label on each enable.
 */
#include "game/app/HomeLevelBadge.h"

#include <string>

#include "game/cardgame/board/LevelDataManager.h"

void HomeLevelBadge::OnEnable() {
    if (engine::Text* t = label.Get()) t->SetText(std::to_string(LevelDataManager::Instance().OpenLevelsCount()));
}
