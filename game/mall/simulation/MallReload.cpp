#include "game/mall/simulation/MallReload.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

void MallReload::Run() {
    DataManager::Instance().CleanUp();
    UIManager::Instance().CleanUp();
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (scenes.Has(std::string(kLoadingScene))) {
        scenes.LoadScene(std::string(kLoadingScene));
        return;
    }
    // Without the loading scene the rosters are re-read here and the scene shown rebuilt.
    StoreManagerModel::Instance().RefreshList();
    ElevatorManagerModel::Instance().RefreshList();
    WarehouseManagerModel::Instance().RefreshList();
    scenes.LoadScene(scenes.activeSceneName());
}
