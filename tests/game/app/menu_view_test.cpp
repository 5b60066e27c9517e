// The menu view over the game scene: its characters come on one after the other and keep
// moving, and Play starts a first-time player's level or steps aside for the map.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/ViewMenuController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;
using engine::SkeletonAnimation;

namespace {

class MenuView : public qvtest::GameScenesFixture {
protected:
    ViewMenuController* menu = nullptr;

    // Loads the menu scene and looks up the controller afresh. A test that calls FreshProcess has
    // to call this again, because the old pointer belongs to the discarded scene. The assertions
    // end this helper only, not the test that called it.
    void Open() {
        engine::SceneManager::Get().LoadScene(GameScenes::kMenu);
        Frames(2);
        GameObject* root = GameObject::Find("MenuCanvas/ViewMenu");
        ASSERT_NE(root, nullptr);
        menu = root->GetComponent<ViewMenuController>();
        ASSERT_NE(menu, nullptr);
    }
    void SetUp() override {
        GameScenesFixture::SetUp();
        Open();
    }
};

// After 2.5 s each entrance is over. Speed and scale are checked for all six, since the mascot's
// entrance changes both and has to put them back to 1.
TEST_F(MenuView, EveryCharacterComesOnAndThenLoops) {
    RunFor(2.5f);
    for (const auto* field : {&menu->sgLumvo, &menu->sgMonkey, &menu->sgRabbit, &menu->sgFruit, &menu->sgFlower,
                              &menu->sgTop}) {
        SkeletonAnimation* s = field->Get();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->CurrentAnimation(0), "continued") << s->gameObject()->name();
        EXPECT_FLOAT_EQ(s->timeScale(), 1.0f) << s->gameObject()->name();
        EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.0f) << s->gameObject()->name();
    }
}

// The entrance is played twice, the second time from the looping state, to show that speed and
// scale are set again on each call. At three quarters speed the 0.6 s animation takes 0.6 / 0.75 =
// 0.8 s, so the check at 0.7 s still finds it running.
TEST_F(MenuView, TheMascotComesOnSlowerUnseenForItsFirstPose) {
    SkeletonAnimation* mascot = menu->sgLumvo.Get();
    for (int entrance = 0; entrance < 2; ++entrance) {
        menu->OnLumvoAppear();
        EXPECT_EQ(mascot->CurrentAnimation(0), "appear");
        EXPECT_FLOAT_EQ(mascot->timeScale(), ViewMenuController::kMascotAppearSpeed);
        // Scale 0 hides the mascot at the moment of the call; by 0.1 s later it is back to full
        // size.
        EXPECT_FLOAT_EQ(mascot->transform().localScale().x, 0.0f);
        RunFor(0.1f);
        EXPECT_FLOAT_EQ(mascot->transform().localScale().x, 1.0f);
        // 0.6 s of animation at three quarters speed: still appearing at 0.7 s, looping by 0.9 s.
        RunFor(0.6f);
        EXPECT_EQ(mascot->CurrentAnimation(0), "appear") << entrance;
        RunFor(0.3f);
        EXPECT_EQ(mascot->CurrentAnimation(0), "continued") << entrance;
        EXPECT_FLOAT_EQ(mascot->timeScale(), 1.0f);
    }
}

// With one open level Play goes straight into the match and sets the current level to 1. With four
// it shows the map and leaves the current level alone.
TEST_F(MenuView, PlayStartsLevelOneForAFirstTimePlayerElseShowsTheMap) {
    struct Case {
        int openLevels;
        BottomViewType shown;
        int currentLevel;
    } cases[] = {{1, BottomViewType::ViewSolitaireMatch, 1}, {4, BottomViewType::ViewIdleLumvo, 3}};
    for (const Case& c : cases) {
        FreshProcess();
        GameScenes::Register();
        LevelDataManager::Instance().SetOpenLevelsCount(c.openLevels);
        Open();
        RunFor(1.0f);
        // The value 3 differs from the level Play would choose, so the result tells whether Play
        // set a level or left it.
        LevelDataManager::Instance().SetCurrentLevel(3); // after the first start's own choice
        GameObject::Find("MenuCanvas/ViewMenu/ButtonPlay")->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu steps aside";
        // The menu is hidden at once, but the view that replaces it is checked only after this
        // time has passed.
        RunFor(1.5f);
        BottomViewsManager* views = BottomViewsManager::Instance();
        ASSERT_NE(views, nullptr);
        EXPECT_EQ(views->currentType, c.shown) << c.openLevels;
        EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), c.currentLevel) << c.openLevels;
    }
}

} // namespace
