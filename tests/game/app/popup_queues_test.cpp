// The two pop-up queues: the home view's and the finish view's, each opening the first panel
// that is due, and walking on when a flagged panel closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Input.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/ViewFinishController.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIBoosterUnlock.h"
#include "game/cardgame/progression/UILives.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/RainItem.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/UIDailyWin.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/shop/ItemRateModel.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;
using P = UIPanelType;

namespace {

// A queued panel as later parts of the game build it: the base close, which walks a flagged
// panel's queue on; the rate-us panel runs the home queue itself every time.
class QueuedPanel : public UIBasePanel {
public:
    bool always = false;
    void OnCloseAnimationFinshied() override {
        UIBasePanel::OnCloseAnimationFinshied();
        if (always) ViewMapController::CheckPopUp();
    }
};

class PopUpQueues : public qvtest::GameScenesFixture {
protected:
    BottomViewsManager* views = nullptr;

    void SetUp() override {
        GameScenesFixture::SetUp();
        for (P kind : {P::UIIdleCash, P::UIBoosterReceived, P::UIDailyLoginSolitaire, P::UIRateUs, P::UIPlay,
                       P::UIBoosterUnlock, P::UINameInput, P::UIWeeklyRace, P::UIGameEnd, P::UILevelUp, P::UIPiggyBank,
                       P::UISettingSolitaire, P::UIDailyWin, P::UIDailyWinEnd, P::UILives}) {
            const std::string path = std::string(UIManager::kTemplateFolder) + std::string(UIPanelTypeName(kind));
            if (engine::Resources::Has(path)) continue;
            const bool always = kind == P::UIRateUs;
            engine::Resources::Register(path, [always](GameObject* parent) {
                GameObject* go = GameObject::Create("panel", parent);
                auto* panel = go->AddComponent<QueuedPanel>();
                panel->always = always;
                return go;
            });
        }
        UIIdleCash::shouldPopUp = false;
        // The farm booster's arrow, used once, no longer holds the play panel back.
        engine::Prefs::Get().SetInt("use_free_boost", 1);
        StartGame();
    }
    // The game scene, its home view showing for the first time.
    void StartGame() {
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
        views = BottomViewsManager::Instance();
        ASSERT_NE(views, nullptr);
    }
    void TearDown() override {
        UIIdleCash::shouldPopUp = false;
        OnlyOneGuide::count = 0;
        GameScenesFixture::TearDown();
    }

    static void OpenLevels(int n) { LevelDataManager::Instance().SetOpenLevelsCount(n); }
    static void FinishFarmGuide() {
        engine::Prefs::Get().SetInt("guide_first_open", 1);
        engine::Prefs::Get().SetInt("guide_play_first_game", 1);
    }
    static void NetworkTime() { TimeManager::Instance()->isNetworkTimeReady = true; }
    static std::string Top() {
        const std::vector<UIBasePanel*> open = UIManager::Instance().OpenPanels();
        return open.empty() ? std::string() : open.back()->gameObject()->name();
    }
    static size_t OpenCount() { return UIManager::Instance().OpenPanels().size(); }
    // The panel on top closes at the end of its closing animation.
    void CloseTop() {
        const std::vector<UIBasePanel*> open = UIManager::Instance().OpenPanels();
        ASSERT_FALSE(open.empty());
        open.back()->OnCloseAnimationFinshied();
        Frames(1);
    }
    void ShowFinishView() {
        views->ChangeView(BottomViewType::ViewFinish);
        Frames(1);
    }
};

TEST_F(PopUpQueues, HomeQueueWalksPanelByPanelInItsOrder) {
    OpenLevels(9); // the daily login (above 6) and a rate-us level; level 8's stars are due
    // The rain cloud's arrow, shown from level 7 until its first tap, would hold the play panel back.
    engine::Prefs::Get().SetInt(RainItem::kGuideKey, 1);
    StartGame();
    NetworkTime();
    UIIdleCash::shouldPopUp = true;
    RunFor(0.6f); // the run 0.55 s after the view shows
    EXPECT_EQ(Top(), "UIIdleCash");
    EXPECT_FALSE(UIIdleCash::shouldPopUp);
    CloseTop();
    EXPECT_EQ(Top(), "UIDailyLoginSolitaire");
    DailyLoginModel::Instance().SetBonusCollected(DailyLoginModel::Instance().GetDailyDay()); // as the panel does
    CloseTop();
    EXPECT_EQ(Top(), "UIRateUs");
    CloseTop();
    // The stars fly: the map takes no taps until they land, then asks for the play panel,
    // which waits for the farm guide.
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_TRUE(GameObject::Find("BottomViews/ViewIdleLumvo/ButtonBlocking"));
    RunFor(1.5f);
    EXPECT_FALSE(GameObject::Find("BottomViews/ViewIdleLumvo/ButtonBlocking"));
    EXPECT_TRUE(ViewMapController::shouldShowPlay);
    EXPECT_EQ(OpenCount(), 0u);

    FinishFarmGuide();
    ViewMapController::CheckPopUp();
    EXPECT_EQ(Top(), "UIPlay");
    EXPECT_FALSE(ViewMapController::shouldShowPlay);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 9);
}

TEST_F(PopUpQueues, HomeQueueStepsAndTheirGuards) {
    FinishFarmGuide();
    RunFor(0.6f);
    EXPECT_EQ(OpenCount(), 0u) << "nothing pending: nothing opens";

    ViewMapController::shouldShowPlay = true;
    OnlyOneGuide::count = 1;
    ViewMapController::CheckPopUp();
    EXPECT_EQ(OpenCount(), 0u) << "a single-arrow hint shows";
    EXPECT_TRUE(ViewMapController::shouldShowPlay);
    OnlyOneGuide::count = 0;

    OpenLevels(33);
    ViewMapController::CheckPopUp();
    EXPECT_EQ(Top(), "UIBoosterReceived") << "the booster gift comes before the play panel";
    EXPECT_TRUE(UIManager::Instance().GetPanel(P::UIBoosterReceived)->shouldCheckPopUp);
    engine::Prefs::Get().SetInt("boooster_rate", 1);
    CloseTop();
    EXPECT_EQ(Top(), "UIPlay");

    // The daily win, once a level was won since the last claim.
    UIManager::Instance().CleanUp();
    OpenLevels(12);
    NetworkTime();
    DailyWinModel::Instance().SetFirstWin(true);
    ViewMapController::CheckPopUp();
    EXPECT_EQ(Top(), "UIDailyWin");
    EXPECT_TRUE(UIDailyWin::isGetDailyWin);
    DailyWinModel::Instance().SetDailyWineTime(); // as its claim does

    // With no life and no unlimited time the lives panel opens instead, for that level.
    UIManager::Instance().CleanUp();
    LivesModel::Instance().SetCurrentLives(0);
    ViewMapController::shouldShowPlay = true;
    ViewMapController::CheckPopUp();
    EXPECT_EQ(Top(), "UILives");
    EXPECT_EQ(UILives::openPlayLevel, 12);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 12);

    // The rate-us request shows once per level.
    UIManager::Instance().CleanUp();
    OpenLevels(22);
    ViewMapController::CheckPopUp();
    EXPECT_EQ(Top(), "UIRateUs");
    UIManager::Instance().CleanUp();
    ViewMapController::CheckPopUp();
    EXPECT_NE(Top(), "UIRateUs");
}

TEST_F(PopUpQueues, LeavingTheHomeViewDropsItsPendingRunAndVisitsAreCounted) {
    EXPECT_EQ(ViewMapController::EnterMapTimes(), 1);
    UIIdleCash::shouldPopUp = true;
    RunFor(0.3f);
    ShowFinishView();
    RunFor(1.0f);
    EXPECT_EQ(OpenCount(), 0u) << "no home panel over the finish view";
    EXPECT_TRUE(UIIdleCash::shouldPopUp);

    UIManager::Instance().CleanUp();
    views->ChangeView(BottomViewType::ViewIdleLumvo);
    RunFor(1.5f);
    EXPECT_EQ(ViewMapController::EnterMapTimes(), 2);
    EXPECT_EQ(Top(), "UIIdleCash");
}

TEST_F(PopUpQueues, BackKeyOnTheHomeViewOpensTheSettingsWhenNoPanelShows) {
    FinishFarmGuide();
    RunFor(0.6f);
    engine::Input::FeedBackKey();
    Frames(1);
    EXPECT_EQ(Top(), "UISettingSolitaire");
    engine::Input::FeedBackKey();
    Frames(1);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(PopUpQueues, FinishQueueShowsEachNoticeOncePerVisitAndTheLevelEndLast) {
    OpenLevels(6); // two boosters unlocked, and the name entry is due
    ShowFinishView();
    ViewFinishController::CheckPopUp();
    EXPECT_EQ(Top(), "UIBoosterUnlock");
    EXPECT_EQ(static_cast<int>(UIBoosterUnlock::boosterType), BoosterModel::Instance().GetNewBooster());
    CloseTop();
    EXPECT_EQ(Top(), "UINameInput");
    CloseTop();
    EXPECT_EQ(Top(), "UIGameEnd");

    // The next visit shows the booster again (it was not recorded as shown), but never the name entry.
    UIManager::Instance().CleanUp();
    views->ChangeView(BottomViewType::ViewIdleLumvo);
    RunFor(1.0f);
    ShowFinishView();
    ViewFinishController::CheckPopUp();
    EXPECT_EQ(Top(), "UIBoosterUnlock");
    CloseTop();
    EXPECT_EQ(Top(), "UIGameEnd");
}

TEST_F(PopUpQueues, FinishQueueShowsTheDailyWinNoticeAfterTheBoosterAndBeforeTheLevelEnd) {
    OpenLevels(12);
    NetworkTime();
    DailyWinModel::Instance().SetFirstWin(true);
    ShowFinishView();
    ViewFinishController::CheckPopUp();
    EXPECT_EQ(Top(), "UIBoosterUnlock");
    CloseTop();
    EXPECT_EQ(Top(), "UIDailyWinEnd");
    EXPECT_TRUE(Logged("OpenDailyWin"));
    CloseTop();
    EXPECT_EQ(Top(), "UIGameEnd");
}

TEST_F(PopUpQueues, WinPanelsShowOneAfterTheOtherAndLeavingDropsTheRest) {
    ShowFinishView();
    ViewFinishController::AddWinPanels(P::UILevelUp);
    ViewFinishController::AddWinPanels(P::UIPiggyBank);
    EXPECT_EQ(Top(), "UILevelUp");
    EXPECT_EQ(OpenCount(), 1u);
    CloseTop();
    ViewFinishController::RemoveWinPanels(P::UILevelUp);
    EXPECT_EQ(Top(), "UIPiggyBank");

    ViewFinishController::AddWinPanels(P::UILevelUp);
    views->ChangeView(BottomViewType::ViewIdleLumvo);
    RunFor(1.0f);
    EXPECT_TRUE(ViewFinishController::listWinOpenPanels.empty());
}

} // namespace
