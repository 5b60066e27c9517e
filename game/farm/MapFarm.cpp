#include "game/farm/MapFarm.h"

#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"

void MapFarm::OnEnable() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int open = levels.OpenLevelsCount();
    shouldShowStars = open > 1 && !levels.IsStarCollected(open - 1);
}

void MapFarm::ShowStars() {
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetStarCollected(levels.OpenLevelsCount() - 1);
    shouldShowStars = false;
    StartCoroutine(FlyStars());
}

engine::Coroutine MapFarm::FlyStars() {
    if (ViewMapController* map = mapView.Get()) map->SetTapable(false);
    co_await engine::WaitForSeconds(kStarsFlySeconds);
    if (ViewMapController* map = mapView.Get()) map->SetTapable(true);
    ViewMapController::shouldShowPlay = true;
    ViewMapController::CheckPopUp();
}
