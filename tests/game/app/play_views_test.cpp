// The game scene's play views: one shows at a time, switches are covered by the curtain
// (the finish view excepted), and the level view is made fresh for every level.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/CurtainTemplate.h"
#include "game/app/Language.h"
#include "game/app/SceneChange.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;
using V = BottomViewType;

namespace {

// Loads the game scene and waits out its opening curtain, so that a test starts on the home view
// with no switch under way. The manager belongs to the loaded scene: a test that loads the scene
// again must fetch it anew.
class PlayViews : public qvtest::GameScenesFixture {
protected:
    BottomViewsManager* views = nullptr;

    void SetUp() override {
        GameScenesFixture::SetUp();
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
        views = BottomViewsManager::Instance();
        ASSERT_NE(views, nullptr);
        RunFor(1.0f); // the opening curtain
    }
    GameObject* View(V type) {
        return GameObject::Find(std::string("BottomViews/") + BottomViewsManager::ViewName(type));
    }
    // Asks both sides: the view's object must be active along with its parents, and the manager
    // must name that type as current. A missing object counts as not shown.
    bool Shows(V type) {
        GameObject* v = View(type);
        return v && v->activeInHierarchy() && views->currentType == type;
    }
    void CurtainRun() { RunFor(1.0f); }
};

TEST_F(PlayViews, StartsOnTheHomeViewAndSwitchesUnderTheCurtain) {
    EXPECT_TRUE(Shows(V::ViewIdleLumvo));
    EXPECT_EQ(views->NextType, V::InValid);
    GameObject* home = View(V::ViewIdleLumvo);
    auto* cover = views->objSceneChange->GetComponent<engine::CanvasGroup>();

    views->ChangeView(V::ViewSolitaireMatch);
    EXPECT_TRUE(Shows(V::ViewIdleLumvo)) << "nothing changes before the screen is covered";
    // -1 means not sampled yet. The loop catches the curtain's alpha in the first frame where the
    // home view is off; after 120 frames it gives up, and the -1 left behind fails the 0.99 check.
    float alphaWhenHidden = -1;
    for (int i = 0; i < 120 && alphaWhenHidden < 0; ++i) {
        Frames(1);
        if (!home->activeSelf()) alphaWhenHidden = cover->alpha();
    }
    EXPECT_GE(alphaWhenHidden, 0.99f) << "the old view goes only once the curtain covers it";
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));
    EXPECT_FALSE(home->activeSelf());
    EXPECT_FALSE(views->objSceneChange->activeSelf());
}

TEST_F(PlayViews, RequestsForTheShownViewAreIgnoredAndTheLastRequestWins) {
    views->ChangeView(V::ViewSolitaireMatch);
    views->ChangeView(V::ViewIdleLumvo); // the view shown: ignored though a switch is pending
    EXPECT_EQ(views->NextType, V::ViewSolitaireMatch);
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));

    // Finish comes up at once, so the level view is no longer the current one; the home request
    // then waits for the curtain and is still pending when the next arrives.
    views->ChangeView(V::ViewFinish);
    views->ChangeView(V::ViewIdleLumvo);
    views->ChangeView(V::ViewSolitaireMatch); // shown no more: it replaces the pending home request
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));
}

TEST_F(PlayViews, FinishIsImmediateAndEveryLevelGetsAFreshLevelView) {
    views->ChangeView(V::ViewSolitaireMatch);
    CurtainRun();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> firstLevel = View(V::ViewSolitaireMatch)->ref();

    views->ChangeView(V::ViewFinish);
    EXPECT_TRUE(Shows(V::ViewFinish)) << "in the same call";
    EXPECT_FALSE(firstLevel->activeSelf());
    EXPECT_FALSE(views->objSceneChange->activeSelf()) << "no curtain";
    // 0.25 s is inside the 0.3 s linger; the further 0.1 s makes 0.35 s and passes it.
    RunFor(0.25f);
    EXPECT_TRUE(firstLevel) << "kept a little while";
    RunFor(0.1f);
    EXPECT_FALSE(firstLevel) << "gone 0.3 s after it was left";

    views->ChangeView(V::ViewSolitaireMatch);
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));

    // Back to the level within the linger still shows a new level view.
    engine::Ref<GameObject> secondLevel = View(V::ViewSolitaireMatch)->ref();
    views->ChangeView(V::ViewFinish);
    views->ChangeView(V::ViewSolitaireMatch);
    // One second covers both the curtain and the old view's 0.3 s linger, so the view shown at the
    // end has to be another object than secondLevel.
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));
    EXPECT_FALSE(secondLevel);
}

TEST_F(PlayViews, ARequestWhileTheCurtainOpensOrUncoversIsStillShown) {
    // Right after the scene starts, while the opening curtain still plays.
    engine::SceneManager::Get().LoadScene(GameScenes::kGame);
    Frames(2);
    views = BottomViewsManager::Instance();
    views->ChangeView(V::ViewSolitaireMatch);
    // The first run lets the opening curtain finish; the second leaves time for a switch that had
    // to wait for it.
    CurtainRun();
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));

    // After the swap of a switch, while the screen uncovers.
    views->ChangeView(V::ViewIdleLumvo);
    while (!Shows(V::ViewIdleLumvo)) Frames(1);
    // The loop above stops in the first frame that shows the home view, so this request arrives
    // before the curtain has left the screen.
    views->ChangeView(V::ViewSolitaireMatch);
    CurtainRun();
    CurtainRun();
    EXPECT_TRUE(Shows(V::ViewSolitaireMatch));
    EXPECT_FALSE(views->objSceneChange->activeSelf());
}

TEST_F(PlayViews, CurtainEventsWithoutARequestChangeNothing) {
    SceneChange* curtain = SceneChange::Instance();
    ASSERT_NE(curtain, nullptr);
    curtain->ClosePrevFinish();
    curtain->LoadNext();
    EXPECT_TRUE(Shows(V::ViewIdleLumvo));
    EXPECT_EQ(engine::SceneManager::Get().activeSceneName(), GameScenes::kGame);
}

TEST_F(PlayViews, TheMapViewIsStoredAndDefaultsToHome) {
    struct Case {
        int stored;
        V expected;
    };
    // -1 stands for no stored value and deletes the key; 2 is read back as the finish view; 9
    // matches no view and falls back to home.
    for (const Case c : {Case{-1, V::ViewIdleLumvo}, Case{2, V::ViewFinish}, Case{9, V::ViewIdleLumvo}}) {
        if (c.stored < 0) engine::Prefs::Get().DeleteKey(BottomViewsManager::kMapViewKey);
        else engine::Prefs::Get().SetInt(BottomViewsManager::kMapViewKey, c.stored);
        EXPECT_EQ(views->MapView(), c.expected) << c.stored;
    }
}

// Where no play views exist, a covered curtain loads the scene it was given, after the clean-up.
using SceneChangeAlone = qvtest::GameScenesFixture;

TEST_F(SceneChangeAlone, LoadsItsSceneOnlyWhenGivenOne) {
    // This scene builds nothing but the curtain, so no play views take the switch over.
    engine::SceneManager::Get().Register("plain", [] { engine::Resources::Instantiate(CurtainTemplate::kPath); });
    engine::SceneManager::Get().LoadScene("plain");
    Frames(2);
    SceneChange* curtain = SceneChange::Instance();
    ASSERT_NE(curtain, nullptr);
    curtain->ClosePrevFinish();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "plain");

    int calls = 0;
    // The listener is a probe for the clean-up: added before the scene change, it must be gone
    // afterwards, so the Invoke below leaves calls at 0.
    Language::languageChangeAction.Add(engine::noOwner, [&] { ++calls; });
    curtain->ChangeScene1(GameScenes::kGame);
    RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), GameScenes::kGame);
    Language::languageChangeAction.Invoke();
    EXPECT_EQ(calls, 0);
}

} // namespace
