// The game's start as a player sees it: the loading scene with its bar and its warm-up, then
// the game scene with the home view under the opening curtain; and the reload after a mall
// switch, which keeps the lasting services and the pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "game/app/AudioManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/GUIDE_TYPE.h"
#include "game/app/GameManager.h"
#include "game/app/Language.h"
#include "game/app/Loading.h"
#include "game/app/ObjectPoolManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/ViewMapController.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

class StartUp : public qvtest::GameScenesFixture {
protected:
    // The loader's `wait` when the last frame that still showed it began.
    float lastWait = 0;

    int LoadThroughTheLoader() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        Frames(1);
        EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
        for (int n = 1; n <= 600; ++n) {
            if (GameObject* root = GameObject::Find("LoadingCanvas"))
                if (auto* loading = root->GetComponent<Loading>()) lastWait = loading->wait;
            Frames(1);
            if (ActiveScene() == GameScenes::kGame) return n;
        }
        return -1;
    }
    std::vector<std::string> WarmUpLines() const {
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (const size_t at = line.find("#############"); at != std::string::npos) out.push_back(line.substr(at));
        return out;
    }
    static size_t Waiting(const char* pool) {
        ObjectPool* p = ObjectPoolManager::Instance()->FindPool(pool);
        return p ? p->WaitingCount() : 0;
    }
    static size_t RootsNamed(const std::string& name) {
        size_t n = 0;
        for (auto* scene : engine::SceneManager::Get().LoadedScenes())
            for (const auto& root : scene->roots()) n += root->name() == name && !root->IsDestroying();
        return n;
    }
};

TEST_F(StartUp, FirstStartWarmsUpFillsThePoolsAndShowsTheHomeView) {
    ASSERT_GT(LoadThroughTheLoader(), 0);
    // The game scene waits for the ninth step (9 x 0.12 reaches 0.99, 8 do not) and takes
    // over in that step's own frame: the last frame that showed the loader began after eight.
    EXPECT_NEAR(lastWait, 8 * Loading::kWaitPerStep, 1e-4);
    const std::vector<std::string> expected = {"ViewFinish", "Shelves", "ViewSolitaireMatch", "UIGameEnd",
                                               "Floor",      "Store",   "ViewIdleLumvo"};
    const std::vector<std::string> lines = WarmUpLines();
    ASSERT_EQ(lines.size(), expected.size()) << log.All();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("#############" + expected[i] + ": ", 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find(" ms"), std::string::npos) << lines[i];
    }
    RunFor(0.2f);
    EXPECT_EQ(Waiting("CardPool"), static_cast<size_t>(Loading::kPooledCards));
    EXPECT_EQ(Waiting("FloorPool"), static_cast<size_t>(Loading::kPooledFloors));

    for (const char* service : {SystemNotify::kObjectName, "ObjcetPoolManager"}) EXPECT_EQ(RootsNamed(service), 1u);
    EXPECT_NE(TimeManager::Instance(), nullptr);
    EXPECT_NE(AudioManager::Instance(), nullptr);

    BottomViewsManager* views = BottomViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->currentType, BottomViewType::ViewIdleLumvo);
    GameObject* home = GameObject::Find("BottomViews/ViewIdleLumvo");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->activeInHierarchy());
    // The warmed copy of the home view did no work: this is the first visit.
    EXPECT_EQ(ViewMapController::EnterMapTimes(), 1);
    RunFor(1.0f);
    EXPECT_FALSE(views->objSceneChange->activeSelf()) << "the opening curtain put itself away";
}

TEST_F(StartUp, TheHomeViewShowsWithinTheLoadersStepRuleAndTwoFrames) {
    // Nine steps, each a 0.01 s wait (one frame at 60 a second) and one frame more; the
    // scene switches in and out of the loader may add a frame each, no more.
    constexpr int kStepRuleFrames = 9 * 2;
    engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
    int frames = 0;
    auto homeShown = [] {
        const BottomViewsManager* views = BottomViewsManager::Instance();
        const GameObject* home = GameObject::Find("BottomViews/ViewIdleLumvo");
        return views && views->currentType == BottomViewType::ViewIdleLumvo && home && home->activeInHierarchy();
    };
    while (frames < 600 && !homeShown()) {
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, kStepRuleFrames + 2);
}

TEST_F(StartUp, ASecondStartAfterTheFirstStoreSkipsTheFirstRunSetUp) {
    engine::Platform::SetSystemLocale("de_DE.UTF-8");
    ASSERT_GT(LoadThroughTheLoader(), 0);
    RunFor(0.5f);
    EXPECT_EQ(Language::currentLanguage, 7) << "the first run picks the device language";
    EXPECT_TRUE(DataManager::Instance().IsGuideReady(GUIDE_TYPE::open_first_store));
    // The player picks English and opens the first store.
    Language::SetCurrentLangugae(Language::kEnglish);
    DataManager::Instance().SetGuideFinish(GUIDE_TYPE::open_first_store);

    Restart();
    ASSERT_GT(LoadThroughTheLoader(), 0);
    RunFor(0.5f);
    EXPECT_EQ(DataManager::Instance().StartTimes(), 2);
    EXPECT_EQ(Language::currentLanguage, Language::kEnglish) << "the device language is not picked again";
    EXPECT_TRUE(DataManager::Instance().IsGuideFinish(GUIDE_TYPE::open_first_store));
    EXPECT_EQ(ActiveScene(), GameScenes::kGame);
}

TEST_F(StartUp, AMallSwitchReloadsWithoutWarmUpAndKeepsServicesAndPools) {
    ASSERT_GT(LoadThroughTheLoader(), 0);
    RunFor(0.5f);
    const size_t warmUps = WarmUpLines().size();
    GameObject* notify = GameObject::Find(SystemNotify::kObjectName);
    int languageCalls = 0;
    Language::languageChangeAction.Add(engine::noOwner, [&] { ++languageCalls; });

    GameManager::CleanUp();
    Language::languageChangeAction.Invoke();
    EXPECT_EQ(languageCalls, 0) << "the clean-up dropped the scene's language subscribers";
    ASSERT_GT(LoadThroughTheLoader(), 0);
    EXPECT_NEAR(lastWait, 8 * Loading::kWaitPerStep, 1e-4) << "the step rule still holds";
    EXPECT_EQ(WarmUpLines().size(), warmUps);
    RunFor(0.5f);
    EXPECT_EQ(Waiting("CardPool"), static_cast<size_t>(Loading::kPooledCards));
    EXPECT_EQ(GameObject::Find(SystemNotify::kObjectName), notify);
    EXPECT_EQ(RootsNamed(SystemNotify::kObjectName), 1u);
    EXPECT_EQ(ViewMapController::EnterMapTimes(), 2);
}

} // namespace
