// The story scene turns its pages and then takes the player through the curtain to the
// loader; the loader's logo plays its entrance and then stands by.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/app/LogoController.h"
#include "game/app/StoryPages.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

using StoryScene = qvtest::GameScenesFixture;

TEST_F(StoryScene, PagesTurnAndTheLastLeadsToTheLoader) {
    engine::SceneManager::Get().LoadScene(GameScenes::kStory);
    Frames(2);
    auto* story = GameObject::Find("StoryCanvas")->GetComponent<StoryPages>();
    ASSERT_NE(story, nullptr);
    RunFor(0.5f); // the curtain uncovers the first page
    // Pages are numbered from 0. Two presses of the continue button lead from page 0 to page 2,
    // the last, and only there does the start button exist.
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(story->page(), page);
        EXPECT_EQ(GameObject::Find("StoryCanvas/ButtonStart"), nullptr) << "not before the last page";
        GameObject::Find("StoryCanvas/ButtonContinue")->GetComponent<engine::Button>()->Press();
        Frames(1);
    }
    EXPECT_EQ(story->page(), 2);
    EXPECT_NE(GameObject::Find("StoryCanvas/page2"), nullptr);
    // Page objects are named by their number, and the one left behind must be gone rather than
    // covered up.
    EXPECT_EQ(GameObject::Find("StoryCanvas/page0"), nullptr);
    GameObject::Find("StoryCanvas/ButtonStart")->GetComponent<engine::Button>()->Press();
    // Gives the number of frames until the loader scene is current, waiting at most 120. An
    // immediate scene change would come out at 10 or fewer.
    const int frames = FramesUntil(GameScenes::kLoading, 120);
    EXPECT_GT(frames, 10) << "the curtain covers the screen before the loader comes";
}

TEST_F(StoryScene, TheLogoPlaysItsEntranceThenStandsByEachTimeItShows) {
    GameObject* logo = GameObject::Create("logo");
    auto* skeleton = logo->AddComponent<engine::SkeletonAnimation>();
    // The logo script needs only names and lengths: an entrance of 0.6 seconds and a loop of 2.
    skeleton->DefineAnimation("into", 0.6f);
    skeleton->DefineAnimation("standby", 2.0f);
    logo->AddComponent<LogoController>()->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton);
    for (int shown = 0; shown < 2; ++shown) {
        Frames(1);
        // On the first showing nothing has played yet. On the second the track still holds the
        // standby left from before, until the entrance starts again a moment later.
        EXPECT_EQ(skeleton->CurrentAnimation(0), shown ? "standby" : "") << "a moment later";
        RunFor(0.15f);
        EXPECT_EQ(skeleton->CurrentAnimation(0), "into");
        RunFor(0.6f);
        EXPECT_EQ(skeleton->CurrentAnimation(0), "standby");
        // More than two lengths of the 2-second standby, so an animation played only once would
        // have ended by now.
        RunFor(4.5f);
        EXPECT_EQ(skeleton->CurrentAnimation(0), "standby") << "it loops";
        // Switching the object off and on is what starts the second round, so the entrance must
        // depend on being shown and not on being created.
        logo->SetActive(false);
        logo->SetActive(true);
    }
}

} // namespace
