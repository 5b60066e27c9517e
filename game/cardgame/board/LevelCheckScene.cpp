/*
 * Registers the level view and one scene for each level number; a scene's callback creates the
 * time and audio managers, sets the current level and only then instantiates the view.
 */
#include "game/cardgame/board/LevelCheckScene.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/AudioManager.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"

void LevelCheckScene::Register() {
    ViewSolitaireMatchTemplate::Register();
    // Level is captured by value, so each callback keeps its own number.
    for (int level = 1; level <= kLevels; ++level)
        engine::SceneManager::Get().Register("level_" + std::to_string(level), [level] {
            TimeManager::CreatTimeManager();
            AudioManager::CreatAudioManager();
            LevelDataManager::Instance().SetCurrentLevel(level);
            engine::Resources::Instantiate(ViewSolitaireMatchTemplate::kName);
        });
}
