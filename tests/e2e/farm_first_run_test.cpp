// A new player's road from the mall to the garden and back: the guide's two steps, the first
// store, Play, a won level poured into the first flower, and its stars flying into the chest
// before the next level is offered; then the same road with the double-points video during
// the pouring and the process killed while the stars fly.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/FakeHttpClient.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/farm/FarmGuide.h"
#include "game/farm/GardenTemplates.h"
#include "game/farm/MapFarm.h"
#include "game/farm/PlayCurrentItem.h"
#include "game/liveops/StarChestModel.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/mall/simulation/MallTemplates.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "LevelPlayFixture.h"

namespace {

// Drives the game headless against a fake HTTP client and a fake device clock, pressing buttons or
// calling their handlers, and compares the saved models with what the level paid. Both tests get
// the level-end panel from WinLevelOneAsANewPlayer, tap its OK and hand it to PourAndGoHome.
// PouredExp then turns the garden's state back into a points total that can be set against the
// points won. SetUp registers the templates and the clock once, while StartWithServerTime scripts
// the server's reply and loads the game, so it has to run again after Restart.
class FarmFirstRun : public qvtest::LevelPlayFixture {
protected:
    std::shared_ptr<engine::FakeDeviceClock> device = std::make_shared<engine::FakeDeviceClock>();

    void SetUp() override {
        GardenTemplates::Register();
        MallTemplates::Register();
        LevelPlayFixture::SetUp();
        engine::DeviceClock::Set(device);
        engine::HttpSettings::SetServer("http://game.test");
    }
    // The reply is scripted before the loading scene starts, so a request made during loading
    // already finds it. A failed ASSERT in here leaves just this function, and the caller runs on
    // with the test marked as failed.
    void StartWithServerTime() {
        engine::FakeHttpClient& http = engine::Http::InstallFake();
        http.ScriptText(std::string(TimeManager::kConfigPath), "2024-3-4 09:00:00*x*rate*piggy#a#b");
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        // Reaching the game scene does not by itself show that the time has arrived, so the flag
        // is awaited separately.
        ASSERT_TRUE(RunUntil([] { return TimeManager::Instance() && TimeManager::Instance()->isNetworkTimeReady; }, 3));
    }
    // A missing guide and one hidden by itself or by a parent both give an empty string, so
    // comparing with a step's text also checks that the guide is on screen.
    static std::string GuideText() {
        const FarmGuide* guide = FarmGuide::Instance();
        return guide && guide->gameObject()->activeInHierarchy() ? guide->textContent->text() : "";
    }
    static std::string Text(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

    // From the first start to the level-end panel of a won level 1, as a new player gets there.
    UIGameEnd* WinLevelOneAsANewPlayer() {
        StartWithServerTime();
        RunFor(1.0f);
        EXPECT_EQ(GuideText(), Text(FarmGuide::kTextFirstOpen));
        EXPECT_FALSE(PlayCurrentItem::Instance()->gameObject()->activeSelf()) << "no porter works yet";

        engine::GameObject* home = engine::GameObject::Find("ViewIdleLumvo");
        home->FindChild(std::string(MallEntrance::kButtonName) + "/body")->GetComponent<engine::Button>()->Press();
        RunFor(0.5f);
        FloorStoreOpenMananger::Instance()->GetFloor(0)->OnButtonOpenByCashTaped();
        EXPECT_TRUE(FarmGuide::FinishFirstOpen());
        // Play stays hidden until the porter has first started work, so the sale has to run its
        // course here before the mall is closed and the second step is looked for.
        EXPECT_TRUE(RunUntil([] { return WarehouseDataManager::Instance().IsPorterFirstStartWork(); }, 120))
            << "the clerk sells and the porter carries";
        MallEntrance::ScreenOf(home)->SetActive(false);
        RunFor(0.5f);
        EXPECT_EQ(GuideText(), Text(FarmGuide::kTextPlayFirstGame));

        engine::GameObject* play = PlayCurrentItem::Instance()->gameObject();
        EXPECT_TRUE(play->activeInHierarchy());
        play->GetComponent<engine::Button>()->Press();
        EXPECT_TRUE(FarmGuide::FinishPlayFirstGame());
        auto* panel = static_cast<UIPlay*>(UIManager::Instance().GetPanel(UIPanelType::UIPlay));
        // ASSERT macros need a void function, so this one records the failure itself and returns
        // null. The later waits return null without a message, and the ASSERT_NE in each test
        // reports them.
        if (!panel || !TopIs(UIPanelType::UIPlay)) {
            ADD_FAILURE() << "Play opens the play panel";
            return nullptr;
        }
        panel->OnButtonPlayTaped();
        if (!RunUntil([] { return SolitaireMatch::Instance() && SolitaireMatch::Instance()->CanGameResponse(); })) return nullptr;
        Play();
        if (!RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewFinish; })) return nullptr;
        if (!ReachLevelEnd()) return nullptr;
        auto* end = static_cast<UIGameEnd*>(Top());
        GameEndWinPoints* sequence = end->gameEndWinPoints.Get();
        // An active OK button is not enough: the lines must also have stopped counting, because
        // both tests read the points total as soon as the panel is returned.
        EXPECT_TRUE(RunUntil([sequence] { return sequence->buttonOK->gameObject()->activeSelf() && sequence->countingLines == 0; }, 10));
        return end;
    }
    // Runs the pouring, tapping the garden's check whenever a step fills, until the home view shows.
    bool PourAndGoHome(UIGameEnd* end) {
        // The condition acts as well as checks: each time it is evaluated it first taps a full
        // check, so a filled step cannot hold up the way home. The panel must stay alive until the
        // home view shows.
        return RunUntil(
            [end] {
                TapFullCheck(*end);
                return BottomViewsManager::Instance()->currentType == BottomViewType::ViewIdleLumvo;
            },
            40);
    }
    // Adds the points in the current step to the cost of each step already grown: at level 1 that
    // is GetCurrenteExp() plus GetUpgradeExp(0, 0, 0). The fixed zeros make the sum right only
    // while the first item of the first shelf is growing.
    static int PouredExp() {
        ShelvesModel& shelves = ShelvesModel::Instance();
        shelves.Init(); // a new process holds no garden until it reads it
        int poured = shelves.GetCurrenteExp();
        for (int level = 0; level < shelves.shelfItemLevel; ++level) poured += ShelvesModel::GetUpgradeExp(0, 0, level);
        return poured;
    }
};

TEST_F(FarmFirstRun, TheGuideLeadsToTheFirstLevelWhoseStarsReachTheChestBeforeLevelTwo) {
    UIGameEnd* end = WinLevelOneAsANewPlayer();
    ASSERT_NE(end, nullptr);
    const int stars = LevelDataManager::Instance().GetLevelStarCount(1);
    // With no star earned, the chest check below would pass even if nothing had been paid.
    ASSERT_GE(stars, 1);
    // Read before OK is tapped, because the pouring moves these points into the garden.
    const int won = DataManager::Instance().GetPointsCount();

    end->gameEndWinPoints->OnButtonOKTaped();
    ASSERT_TRUE(PourAndGoHome(end)) << "with few levels open the panel goes on home by itself";
    const ShelvesModel& shelves = ShelvesModel::Instance();
    EXPECT_EQ(shelves.curShelfIndex, 0);
    EXPECT_EQ(shelves.shelfItemIndex, 0) << "Flower1 grows first";
    EXPECT_EQ(PouredExp(), won);

    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIPlay); }, 8)) << "the next level follows the stars";
    EXPECT_EQ(StarChestModel::Instance().StarCount(), stars);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 2);
    EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(1));
}

TEST_F(FarmFirstRun, AVideoDuringThePouringAndAKillDuringTheStarsLoseNothing) {
    UIGameEnd* end = WinLevelOneAsANewPlayer();
    ASSERT_NE(end, nullptr);
    const int stars = LevelDataManager::Instance().GetLevelStarCount(1);
    const int counted = DataManager::Instance().GetPointsCount();

    end->gameEndWinPoints->OnButtonOKTaped();
    RunFor(0.5f);
    ASSERT_TRUE(end->gameEndWinPoints->isPouring);
    // The test plays the host's part: it reports a video ready, taps the button and reports the
    // video watched with no frame in between, so the extra points arrive while the pouring is
    // still under way.
    SystemNotify::Instance()->NotifyVideoReady("1");
    end->OnButtonWinDoublePointsTaped();
    SystemNotify::Instance()->NotifyVideoWatched("");
    ASSERT_TRUE(PourAndGoHome(end));
    const int won = 2 * counted; // the video pays the level's points again
    // Points and garden are summed because the split between them does not matter here: with 300
    // counted, the two together must give 600.
    EXPECT_EQ(DataManager::Instance().GetPointsCount() + PouredExp(), won) << "no point lost or counted twice";
    EXPECT_EQ(ShelvesModel::Instance().shelfItemIndex, 0);
    EXPECT_EQ(ShelvesModel::Instance().shelfItemLevel, 1) << "Flower1's first step filled, was checked and grew";

    ASSERT_TRUE(RunUntil([] { return MapFarm::Instance() && MapFarm::Instance()->IsFlying(); }, 3));
    RunFor(0.5f); // the stars are up, none has landed
    Restart();
    // Checked before the game is started again, so the count cannot come from a flight in the new
    // run.
    EXPECT_EQ(StarChestModel::Instance().StarCount(), stars) << "paid when the flight started";
    StartWithServerTime();
    // As long as the limit given to the first flight above, so a repeated one would have time to
    // begin.
    RunFor(3.0f);
    EXPECT_EQ(StarChestModel::Instance().StarCount(), stars) << "and never flown again";
    EXPECT_FALSE(MapFarm::Instance()->IsFlying());
    EXPECT_EQ(DataManager::Instance().GetPointsCount() + PouredExp(), won);
}

} // namespace
