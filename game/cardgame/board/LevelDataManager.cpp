#include "game/cardgame/board/LevelDataManager.h"

#include "engine/io/Prefs.h"

void LevelDataManager::SetCurrentMoves(int moves) {
    currentMoves = moves;
    movesChangeAction.Invoke();
}

int LevelDataManager::OpenLevelsCount() {
    openLevelsCount = engine::Prefs::Get().GetInt(kOpenLevelCountKey, 1);
    return openLevelsCount;
}

void LevelDataManager::SetOpenLevelsCount(int count) {
    openLevelsCount = count;
    engine::Prefs::Get().SetInt(kOpenLevelCountKey, count);
}
