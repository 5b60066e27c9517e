#include "game/app/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/CurtainTemplate.h"
#include "game/app/FinishViewTemplate.h"
#include "game/app/GameManager.h"
#include "game/app/HomeViewTemplate.h"
#include "game/app/LoadingScreen.h"
#include "game/app/RovuvazodOdudiRuzo/GameManager.h"
#include "game/app/StoryScreen.h"
#include "game/app/UIRootView.h"
#include "game/app/ViewWidgets.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"

using engine::GameObject;

void GameScenes::Register() {
    HomeViewTemplate::Register();
    FinishViewTemplate::Register();
    CurtainTemplate::Register();
    ViewSolitaireMatchTemplate::Register();
    auto& scenes = engine::SceneManager::Get();
    scenes.Register(kLoading, BuildLoading);
    scenes.Register(kStory, BuildStory);
    scenes.Register(kGame, BuildGame);
}

void GameScenes::BuildLoading() { LoadingScreen::Build(); }

void GameScenes::BuildStory() { StoryScreen::Build(); }

void GameScenes::BuildGame() {
    GameObject* views = ViewWidgets::CanvasRoot(BottomViewsManager::kRootName);
    auto* manager = views->AddComponent<BottomViewsManager>();
    UIRootView::Create();
    manager->objSceneChange = engine::Resources::Instantiate(CurtainTemplate::kPath)->ref();
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("GameManagerSolitaire")->AddComponent<RovuvazodOdudiRuzo::GameManager>();
}
