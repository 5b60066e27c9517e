/*
 * Ties scene names to the functions that build them and assembles the game scene from its views
 * and managers. Register must run before a scene is built, because the builders fetch their views
 * by registered path. The menu scene is the full game scene with one more canvas, so a change to
 * BuildGame reaches both.
 */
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
#include "game/app/MenuViewTemplate.h"
#include "game/app/RovuvazodOdudiRuzo/GameManager.h"
#include "game/app/StoryScreen.h"
#include "game/app/UIRootView.h"
#include "game/app/ViewWidgets.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"
#include "game/shop/AdManager.h"

using engine::GameObject;

void GameScenes::Register() {
    HomeViewTemplate::Register();
    FinishViewTemplate::Register();
    CurtainTemplate::Register();
    MenuViewTemplate::Register();
    ViewSolitaireMatchTemplate::Register();
    auto& scenes = engine::SceneManager::Get();
    scenes.Register(kLoading, BuildLoading);
    scenes.Register(kStory, BuildStory);
    scenes.Register(kLoadingSolitaire, BuildLoadingSolitaire);
    scenes.Register(kGame, BuildGame);
    scenes.Register(kMenu, BuildMenu);
}

void GameScenes::BuildLoading() { LoadingScreen::Build(); }

void GameScenes::BuildStory() { StoryScreen::Build(); }

void GameScenes::BuildLoadingSolitaire() { LoadingScreen::BuildSolitaire(); }

void GameScenes::BuildGame() {
    GameObject* views = ViewWidgets::CanvasRoot(BottomViewsManager::kRootName);
    auto* manager = views->AddComponent<BottomViewsManager>();
    UIRootView::Create();
    // The result is dereferenced at once, so the curtain's template has to be registered by now.
    manager->objSceneChange = engine::Resources::Instantiate(CurtainTemplate::kPath)->ref();
    // Two classes share the name GameManager: the unqualified one is the mall's, the namespaced
    // one below is a separate component on its own object.
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("GameManagerSolitaire")->AddComponent<RovuvazodOdudiRuzo::GameManager>();
    GameObject::Create("AdManager")->AddComponent<AdManager>();
}

void GameScenes::BuildMenu() {
    // Builds the play views and managers first; the menu is then added beside them.
    BuildGame();
    // A canvas of its own, drawn over the play views and under the panels.
    engine::Resources::Instantiate(MenuViewTemplate::kPath, ViewWidgets::CanvasRoot("MenuCanvas"));
}
