// The big advert panel: when the home map and the settings exit open it, the advert it shows
// at each opening, its download, and its exit-screen buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/AppTemplates.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/BigAd.h"
#include "game/shop/ItemRateModel.h"
#include "game/shop/UIBigAd.h"
#include "support/GameScenesFixture.h"

namespace {

const std::vector<std::string> kSprites{"ad_a", "ad_b", "ad_c"};
// Runs parallel to kSprites: the same index in both lists is one advert, so "ad_a" goes with
// com.example.a. Keep the two the same length and in the same order.
const std::vector<std::string> kLinks{"market://details?id=com.example.a", "market://details?id=com.example.b",
                                      "market://details?id=com.example.c"};

// Plays the real home scene with adverts put straight into BigAd, then looks at the panel through
// UIManager. Tests reach the panel either by showing the home view again, which counts a showing,
// or by calling TryToShow themselves.
class BigAdPanel : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        Templates();
        // Records each URL and reports success, so no browser is started. The lambda holds this
        // fixture's pointer and writes to its list, so it must not be called after the fixture is
        // gone.
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // Registers the templates again after the base class has done its part, just as SetUp does, so
    // tests can start several games in one loop.
    void FreshProcess() {
        GameScenesFixture::FreshProcess();
        Templates();
    }
    static void Templates() {
        GameScenes::Register();
        AppTemplates::Register();
    }

    // The game at `levels` open levels with nothing else due on the home map, its home view
    // shown once, and three adverts loaded.
    void StartGame(int levels) {
        LevelDataManager& data = LevelDataManager::Instance();
        data.SetOpenLevelsCount(levels);
        // Stars are collected for every level below the open one: with 8 open levels, for levels 1
        // to 7.
        for (int level = 1; level < levels; ++level) data.SetStarCollected(level);
        engine::Prefs::Get().SetInt("guide_first_open", 1);
        engine::Prefs::Get().SetInt("guide_play_first_game", 1);
        // Emptied before the scene loads, because the queue of the first showing already runs
        // during the RunFor below.
        ItemRateModel::popUplevels.clear();
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        RunFor(1.0f); // the first showing's queue has run, as have the advert loads of a game offline
        LoadAdverts();
    }
    // Leaves BigAd as a finished load would, without any request. The flag matters as much as the
    // lists, since TryToShow opens nothing while it is false.
    static void LoadAdverts() {
        BigAd& ads = BigAd::Instance();
        ads.spriteBigAd = kSprites;
        ads.listMarketUrl = kLinks;
        ads.hasBigAdLoaded = true;
    }
    // Another showing of the home view, and its queue 0.55 s later.
    void ShowHomeAgain() {
        BottomViewsManager* views = BottomViewsManager::Instance();
        // Leaves the home view first, so that the change back to it counts as a new showing.
        views->ChangeView(BottomViewType::ViewFinish);
        Frames(1);
        UIManager::Instance().CleanUp();
        views->ChangeView(BottomViewType::ViewIdleLumvo);
        RunFor(1.5f);
    }
    // Null when there is no such panel or it has another type. Showing checks for that, but
    // CloseIt and the tests use the pointer directly, so they call it only once an opening has
    // been asserted.
    static UIBigAd* Panel() { return dynamic_cast<UIBigAd*>(UIManager::Instance().GetPanel(UIPanelType::UIBigAd)); }
    static bool Showing() {
        UIBigAd* panel = Panel();
        return panel && panel->isActive && UIManager::IsShowing(panel);
    }
    void CloseIt() {
        Panel()->OnCloseButtonTaped();
        RunFor(0.5f);
    }

    std::vector<std::string> opened;
};

TEST_F(BigAdPanel, TheHomeMapOffersItOnEveryThirdShowingFromEightLevelsOnAndOnceAShowing) {
    struct Case {
        int levels;
        std::vector<bool> opensOnShowing; // showings 2, 3, 4, 5
    };
    // The panel opens when the showing number leaves 2 on division by 3: showings 2 and 5, not 3
    // or 4. StartGame has already used showing 1, so index i in the list stands for showing i + 2.
    // Seven levels is one short, and no showing opens it.
    const Case cases[] = {{8, {true, false, false, true}}, {7, {false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " open levels");
        FreshProcess();
        StartGame(c.levels);
        ASSERT_EQ(ViewMapController::EnterMapTimes(), 1);
        for (size_t i = 0; i < c.opensOnShowing.size(); ++i) {
            SCOPED_TRACE("showing " + std::to_string(i + 2));
            ShowHomeAgain();
            ASSERT_EQ(Showing(), c.opensOnShowing[i]);
            if (!Showing()) continue;
            EXPECT_FALSE(UIBigAd::isShowExitButton);
            EXPECT_FALSE(Panel()->buttonExit->activeSelf());
            EXPECT_FALSE(Panel()->buttonCancel->activeSelf());
            // Its close walks the queue on, which must not offer it again on this showing.
            CloseIt();
            EXPECT_FALSE(Showing());
            // Walks the queue once more while the showing count is still one that allows the
            // panel. Only the once-a-showing rule can hold it back here.
            ViewMapController::CheckPopUp();
            EXPECT_FALSE(Showing());
        }
    }
}

TEST_F(BigAdPanel, GatesOfTheExitAndOfTheHomeMap) {
    struct Case {
        int levels, enterTimes;
        bool exit, loaded, opens;
    };
    // The exit needs 6 levels and ignores the showing count: it opens at 0, which the map would
    // refuse. The map needs 8 levels and a fitting count, so 30 levels at showing 3 stay closed.
    // Adverts that have not loaded stop even the exit.
    const Case cases[] = {
        {6, 0, true, true, true},   {5, 2, true, true, false},  {8, 2, false, true, true},
        {7, 2, false, true, false}, {30, 3, false, true, false}, {30, 2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, showing " + std::to_string(c.enterTimes) +
                     (c.exit ? " exit" : " map") + (c.loaded ? "" : " not loaded"));
        FreshProcess();
        LevelDataManager::Instance().SetOpenLevelsCount(c.levels);
        ViewMapController::SetEnterMapTimes(c.enterTimes);
        LoadAdverts();
        // Must follow LoadAdverts, which sets the flag to true for every row.
        BigAd::Instance().hasBigAdLoaded = c.loaded;
        EXPECT_EQ(UIBigAd::TryToShow(c.exit), c.opens);
        EXPECT_EQ(Showing(), c.opens);
        EXPECT_EQ(UIBigAd::isShowExitButton, c.exit) << "the mode is kept even when nothing opens";
    }
}

TEST_F(BigAdPanel, EachOpeningShowsTheNextAdvertAndDownloadCountsTheOneOnScreen) {
    StartGame(12);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // The exit route is used because it does not depend on the showing count, so three
        // openings can follow each other directly.
        ASSERT_TRUE(UIBigAd::TryToShow(true));
        Frames(1);
        shown.push_back(Panel()->imageAd->sprite());
        Panel()->OnButtonDownloadTaped();
        EXPECT_TRUE(Showing()) << "the panel stays open";
        CloseIt();
    }
    EXPECT_EQ(shown, kSprites);
    // Store links open as the store's web page.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.a",
                                                "https://play.google.com/store/apps/details?id=com.example.b",
                                                "https://play.google.com/store/apps/details?id=com.example.c"}));
    // The count is kept under the original market link, although the URL opened was the web page.
    for (const std::string& link : kLinks) EXPECT_EQ(AdTapCounts::Get(link), 1) << link;
}

TEST_F(BigAdPanel, TheExitScreenQuitsOrCancelsBackToTheGame) {
    StartGame(12);
    ASSERT_TRUE(UIBigAd::TryToShow(true));
    Frames(1);
    UIBigAd* panel = Panel();
    ASSERT_TRUE(panel->buttonExit->activeSelf());
    ASSERT_TRUE(panel->buttonCancel->activeSelf());
    panel->buttonCancel->GetComponent<engine::Button>()->Press();
    RunFor(0.5f);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(engine::Engine::Get().QuitRequested());

    ASSERT_TRUE(UIBigAd::TryToShow(true));
    Frames(1);
    // Uses the pointer from the first opening, which relies on a closed panel being kept and shown
    // again, not rebuilt.
    panel->buttonExit->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(engine::Engine::Get().QuitRequested());
}

} // namespace
