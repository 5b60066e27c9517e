#pragma once
#include "game/cardgame/board/LevelDataManager.h"

// Check screens that open the level view straight on a level ("level_1" to "level_260"), for
// looking at the board without going through the home map.
class LevelCheckScene {
public:
    static constexpr int kLevels = LevelDataManager::kLevelCount;
    static void Register();
};
