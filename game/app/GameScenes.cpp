#include "game/app/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/CurtainTemplate.h"
#include "game/app/FinishViewTemplate.h"
#include "game/app/GameManager.h"
#include "game/app/HomeViewTemplate.h"
#include "game/app/LevelViewStandIn.h"
#include "game/app/LoadingScreen.h"
#include "game/app/RovuvazodOdudiRuzo/GameManager.h"
#include "game/app/UIManager.h"
#include "game/app/ViewWidgets.h"

using engine::GameObject;

namespace {
constexpr int kViewsOrder = 0;
constexpr int kPanelsOrder = 100;
} // namespace

void GameScenes::Register() {
    HomeViewTemplate::Register();
    FinishViewTemplate::Register();
    CurtainTemplate::Register();
    LevelViewStandIn::RegisterUnlessPresent();
    auto& scenes = engine::SceneManager::Get();
    scenes.Register(kLoading, BuildLoading);
    scenes.Register(kStory, BuildStory);
    scenes.Register(kGame, BuildGame);
}

void GameScenes::BuildLoading() { LoadingScreen::Build(); }

void GameScenes::BuildStory() { engine::SceneManager::Get().LoadScene(kLoading); }

void GameScenes::BuildGame() {
    GameObject* views = ViewWidgets::CanvasRoot(BottomViewsManager::kRootName, kViewsOrder);
    auto* manager = views->AddComponent<BottomViewsManager>();
    if (!engine::Resources::Has(UIManager::kRootName)) ViewWidgets::CanvasRoot(UIManager::kRootName, kPanelsOrder);
    else engine::Resources::Instantiate(UIManager::kRootName);
    manager->objSceneChange = engine::Resources::Instantiate(CurtainTemplate::kPath)->ref();
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("GameManagerSolitaire")->AddComponent<RovuvazodOdudiRuzo::GameManager>();
}
