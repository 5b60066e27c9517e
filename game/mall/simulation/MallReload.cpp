#include "game/mall/simulation/MallReload.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/app/GameManager.h"
#include "game/app/UIManager.h"

void MallReload::Run() {
    GameManager::CleanUp();
    UIManager::Instance().CleanUp();
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (scenes.Has(std::string(kLoadingScene))) {
        scenes.LoadScene(std::string(kLoadingScene));
        return;
    }
    // Without the loading scene (a check screen) the rosters are re-read here and the scene
    // shown rebuilt.
    GameManager::RefreshRosters();
    scenes.LoadScene(scenes.activeSceneName());
}
