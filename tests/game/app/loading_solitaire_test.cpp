// The card-side loader: where it sends the player, how long it holds the scene back, and what
// it creates on the way.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AudioManager.h"
#include "game/app/LoaingText.h"
#include "game/app/LoadingSolitaire.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/ObjectPoolManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

using LoaderSolitaire = qvtest::GameScenesFixture;

// The story needs both conditions: one open level and a key that is not 1. The key is written on
// that path alone, so the player with five open levels keeps the stored 0 and the one with two
// keeps no key.
TEST_F(LoaderSolitaire, AFirstTimePlayerSeesTheStoryOnceEveryoneElseGoesToTheGame) {
    struct Case {
        int storyShown; // -1: key unset
        int openLevels;
        const char* scene;
        int storedAfter; // -1: key still unset
    } cases[] = {
        {-1, 1, GameScenes::kStory, 1},
        {0, 1, GameScenes::kStory, 1},
        {1, 1, GameScenes::kGame, 1},
        {-1, 2, GameScenes::kGame, -1},
        {0, 5, GameScenes::kGame, 0},
    };
    for (const Case& c : cases) {
        // Preferences, level data and the static nextScene would carry over from the round before.
        // The reset therefore comes first, and the scenes are registered again after it.
        FreshProcess();
        GameScenes::Register();
        auto& prefs = engine::Prefs::Get();
        if (c.storyShown >= 0) prefs.SetInt(LoadingSolitaire::kStoryShownKey, c.storyShown);
        LevelDataManager::Instance().SetOpenLevelsCount(c.openLevels);
        // The destination is chosen while the component is being added: nextScene is read below
        // without a frame in between. Preferences and level count must be set before this line.
        GameObject::Create("loader")->AddComponent<LoadingSolitaire>();
        const std::string label = std::to_string(c.storyShown) + "/" + std::to_string(c.openLevels);
        EXPECT_EQ(LoadingSolitaire::nextScene, c.scene) << label;
        if (c.storedAfter < 0)
            EXPECT_FALSE(prefs.HasKey(LoadingSolitaire::kStoryShownKey)) << label;
        else
            EXPECT_EQ(prefs.GetInt(LoadingSolitaire::kStoryShownKey, -1), c.storedAfter) << label;
    }
}

// Follows one full pass from the loading scene to the story, then starts a second pass in the same
// process to show that the first one left its mark in the preferences.
TEST_F(LoaderSolitaire, HoldsTheSceneForFiveStepsAndMakesServicesButNoPools) {
    engine::SceneManager::Get().LoadScene(GameScenes::kLoadingSolitaire);
    Frames(2);
    GameObject* root = GameObject::Find("LoadingCanvas");
    ASSERT_NE(root, nullptr);
    auto* loader = root->GetComponent<LoadingSolitaire>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(LoadingSolitaire::nextScene, GameScenes::kStory) << "a fresh install has one open level";
    EXPECT_NE(TimeManager::Instance(), nullptr);
    EXPECT_NE(AudioManager::Instance(), nullptr);
    EXPECT_NE(SystemNotify::Instance(), nullptr);
    engine::Image* fill = loader->fill.Get();
    ASSERT_NE(fill, nullptr);

    // Four steps of 0.1 s and a frame each leave the wait at 0.8: still held, however far
    // the background load has got.
    RunFor(0.45f);
    EXPECT_EQ(ActiveScene(), GameScenes::kLoadingSolitaire);
    // The flag stays false while the scene is held and is true once the next scene is in, although
    // no pool manager exists by then. It tells that the loader is done, not that pools were built.
    EXPECT_FALSE(LoadingSolitaire::IsPoolInit);
    EXPECT_GT(fill->fillAmount(), 0.5f);
    EXPECT_LE(fill->fillAmount(), 1.0f);
    // FramesUntil gives -1 when the scene does not arrive within the given number of frames.
    EXPECT_NE(FramesUntil(GameScenes::kStory, 60), -1);
    EXPECT_TRUE(LoadingSolitaire::IsPoolInit);
    EXPECT_EQ(ObjectPoolManager::Instance(), nullptr) << "pools belong to the mall loader";

    // A later pass of the same process: the story was shown, the game comes next.
    engine::SceneManager::Get().LoadScene(GameScenes::kLoadingSolitaire);
    Frames(2);
    EXPECT_EQ(LoadingSolitaire::nextScene, GameScenes::kGame);
    // The limit is 120 frames here and 60 above, because this pass has its whole hold ahead of it,
    // while the first had already run 0.45 s.
    EXPECT_NE(FramesUntil(GameScenes::kGame, 120), -1);
}

TEST_F(LoaderSolitaire, TheCaptionCountsOneToThreeDotsUntilItGoes) {
    GameObject* go = GameObject::Create("caption");
    auto* label = go->AddComponent<engine::Text>();
    label->SetText("start");
    auto* caption = go->AddComponent<LoaingText>();
    const std::string& base = MultiLanguageSolitaire::GetLanguageStringById(LoaingText::kCaptionText);
    RunFor(0.9f);
    EXPECT_EQ(label->text(), "start") << "the first refresh comes after a second";
    // The samples fall at 1.4, 1.9, 2.4, 2.9 and 3.4 s, between refreshes half a second apart that
    // begin at 1.0 s. After three dots the count starts again at one.
    for (int dots : {1, 2, 3, 1, 2}) {
        RunFor(0.5f);
        EXPECT_EQ(label->text(), base + std::string(dots, '.'));
    }
    // Destroying the component and not its object keeps the label alive, so its text can still be
    // read afterwards.
    GameObject::Destroy(caption);
    Frames(1);
    // A copy is taken on purpose: a reference to the label's text would change along with it and
    // the comparison would prove nothing.
    const std::string last = label->text();
    RunFor(2.0f);
    EXPECT_EQ(label->text(), last) << "its timer went with it";
}

} // namespace
