// The mall as a player reaches it: from the home view to the mall screen and back, the
// building map from the mall screen, and another mall entered through a reload.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/mall/simulation/MallScreen.h"
#include "game/mall/simulation/UIMenu.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

// Checks the ways into and out of the mall screen. Both tests load the game to the home view and
// press the mall entrance there; one goes on to the map and back home, the other picks a different
// mall on the map and follows the reload into it. Buttons and the screen are looked up under the
// home view on each use, so no pointer is held across a reload.
class MallReach : public qvtest::GameScenesFixture {
protected:
    void StartGame() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(1.0f);
    }
    // A button under the home view.
    static void Tap(const std::string& path) {
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        GameObject* go = home ? home->FindChild(path) : nullptr;
        ASSERT_NE(go, nullptr) << path;
        // Presses without running a frame, so callers let time pass themselves when the result
        // needs it.
        go->GetComponent<engine::Button>()->Press();
    }
    static GameObject* Screen() {
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        // Null until the screen has been created. A hidden screen is still found, which the last
        // check of the first test relies on.
        return home ? home->FindChild(std::string(MallScreen::kTemplate)) : nullptr;
    }
};

TEST_F(MallReach, HomeViewOpensTheMallScreenWhichLeadsBackAndToTheMap) {
    StartGame();
    Tap(std::string(MallEntrance::kButtonName) + "/body");
    RunFor(0.2f);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->activeInHierarchy());
    ASSERT_NE(GameUIController::currentInstance(), nullptr);

    GameUIController::SetMapShow();
    Tap("MallScreen/HUD/ButtonMap/body");
    RunFor(0.5f);
    EXPECT_NE(UIManager::Instance().GetPanel(UIPanelType::UIMenu), nullptr);
    UIManager::Instance().ClosePanel();
    RunFor(0.5f);

    Tap("MallScreen/ButtonHome/body");
    // Going home hides the screen and does not destroy it, and this shows at once, with no frame
    // in between.
    EXPECT_FALSE(Screen()->activeSelf());
}

TEST_F(MallReach, EnteringAnotherMallReloadsTheGameAroundIt) {
    StartGame();
    // Mall 1 is made enterable before the menu opens, so the menu finds it that way.
    DuildingDataManager::SetDuildingStatus(0, 1, 0, BuildingStatus::can_enter);
    UIManager::Instance().OpenPanel(UIPanelType::UIMenu);
    Frames(2);
    auto* menu = static_cast<UIMenu*>(UIManager::Instance().GetPanel(UIPanelType::UIMenu));
    ASSERT_NE(menu, nullptr);
    menu->OnButtonEnterTaped(1);
    // The current building changes with the tap itself; the reload then builds the game around it.
    EXPECT_EQ(DataManager::Instance().GetCurrentBuilding(), 1);
    // The loading scene has to be seen first. Waiting straight for the game scene could be
    // satisfied by the old one, still current at this point.
    ASSERT_GT(FramesUntil(GameScenes::kLoading, 5), 0);
    ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
    RunFor(0.5f);
    Tap(std::string(MallEntrance::kButtonName) + "/body");
    RunFor(0.2f);
    ASSERT_NE(GameUIController::currentInstance(), nullptr);
    EXPECT_EQ(GameUIController::currentInstance()->building, 1);
}

} // namespace
