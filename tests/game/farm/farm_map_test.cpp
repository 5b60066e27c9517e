// The farm's home-map widgets: the one-arrow gate, the star fly-in, the Play button, the
// first-run guide and the widgets that unlock with the open levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/GameScenes.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UILives.h"
#include "game/farm/ButtonFarmBooster.h"
#include "game/farm/FarmGuide.h"
#include "game/farm/IdleFarmItem.h"
#include "game/farm/MapFarm.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/PlayCurrentItem.h"
#include "game/farm/ShovelItemModel.h"
#include "game/liveops/StarChestModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

// One screen with arrows below it, so a test can hide them all by switching off their parent.
struct Arrows {
    GameObject* screen = GameObject::Create("Screen");
    OnlyOneGuide* Make(const std::string& name) {
        GameObject* go = GameObject::Create(name, screen);
        // Switched off before the component is added, so an arrow starts out hidden and Show is
        // what brings it up.
        go->SetActive(false);
        return go->AddComponent<OnlyOneGuide>();
    }
};

// Reads the object's own switch, which a hidden parent does not change.
bool Shown(const OnlyOneGuide* arrow) { return arrow->gameObject()->activeSelf(); }

} // namespace

class OnlyOneGuideTest : public qvtest::GameFixture {};

// The static count is 1 while an arrow is up. Show on a second arrow then leaves it hidden, and
// only Hide on the arrow that is up brings the count back to 0. Freeing the gate does not raise
// the waiting arrow by itself; its Show has to be called again.
TEST_F(OnlyOneGuideTest, OneArrowAtATimeAndOnlyTheOneUpFreesTheGate) {
    Arrows s;
    OnlyOneGuide* first = s.Make("First");
    OnlyOneGuide* second = s.Make("Second");
    first->Show();
    second->Show();
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second)) << "the second waits";
    first->Show();
    EXPECT_EQ(OnlyOneGuide::count, 1) << "showing the arrow that is up changes nothing";
    second->Hide();
    EXPECT_EQ(OnlyOneGuide::count, 1) << "hiding a waiting arrow leaves the gate alone";
    first->Hide();
    EXPECT_EQ(OnlyOneGuide::count, 0);
    second->Show();
    EXPECT_TRUE(Shown(second)) << "the waiting arrow shows at its next refresh";
}

TEST_F(OnlyOneGuideTest, AnArrowThatGoesAwayWhileUpFreesTheGate) {
    Arrows s;
    OnlyOneGuide* held = s.Make("Held");
    held->Show();
    // Destroyed at once, so the count can be read on the next line without running a frame.
    GameObject::DestroyImmediate(held->gameObject());
    EXPECT_EQ(OnlyOneGuide::count, 0) << "destroyed while up, as on a mall switch's scene reload";

    Arrows other;
    OnlyOneGuide* hidden = s.Make("OnAHiddenScreen");
    hidden->Show();
    s.screen->SetActive(false);
    EXPECT_EQ(OnlyOneGuide::count, 0) << "its screen hidden";
    // This arrow sits on another screen and takes the gate while the first screen is hidden. When
    // that screen comes back, its arrow finds the gate taken and must switch itself off.
    OnlyOneGuide* elsewhere = other.Make("Elsewhere");
    elsewhere->Show();
    EXPECT_TRUE(Shown(elsewhere));
    s.screen->SetActive(true);
    EXPECT_FALSE(Shown(hidden)) << "back on screen it waits for the arrow now up";
    EXPECT_EQ(OnlyOneGuide::count, 1);
    elsewhere->Hide();
    hidden->Show();
    EXPECT_TRUE(Shown(hidden));
}

class FarmMapTest : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        ProgressionTemplates::Register();
    }
    // The level count is set before the scene loads, so the widgets find it when they start, and
    // two frames then let them settle.
    void Home(int open) {
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
    }
    // Marks both guide steps as done. Call it before Home, so that the guide stays out of tests
    // about other things.
    static void FinishGuide() {
        engine::Prefs::Get().SetInt(FarmGuide::kFirstOpenKey, 1);
        engine::Prefs::Get().SetInt(FarmGuide::kPlayFirstGameKey, 1);
    }
    static GameObject* HomeChild(const std::string& path) {
        return GameObject::Find("BottomViews/ViewIdleLumvo/" + path);
    }
    // The blocking object is there only while the map refuses taps, so finding it is the test.
    static bool Blocked() { return HomeChild("ButtonBlocking") != nullptr; }
    // The name of the panel opened last, or empty text when none is open.
    static std::string Top() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? "" : open.back()->gameObject()->name();
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio->Plays()) n += p.clip == clip;
        return n;
    }
    // Runs until `clip` has played `times` times; the seconds that took.
    float SecondsUntilPlayed(const std::string& clip, int times, float limit = 4) {
        // Stops at the limit, so a clip that never plays shows up as a wrong time and not as an
        // endless loop. If the clip has already played often enough, no frame runs and the result
        // is 0.
        float t = 0;
        for (; t < limit && Plays(clip) < times; t += kFrame) Frames(1);
        return t;
    }
};

TEST_F(FarmMapTest, AFirstWinsStarsArePaidAtOnceAndTheirFlightKeepsItsTimes) {
    FinishGuide();
    LevelDataManager::Instance().SetLevelStarCount(1, 2);
    Home(2);
    ASSERT_TRUE(MapFarm::Instance()->shouldShowStars);
    // The queue's run 0.55 s after the view shows starts the fly-in.
    for (int i = 0; i < 60 && StarChestModel::Instance().StarCount() == 0; ++i) Frames(1);
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 2) << "paid in the step that marks them collected";
    EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(1));
    EXPECT_TRUE(Blocked());

    struct Mark {
        const char* clip;
        int times;
        float at;
    };
    const std::vector<Mark> marks = {
        {"level_star_show", 1, 0.1f},      {"level_star_show", 2, 0.35f},
        {"star_chest_collect_1", 1, 1.5f}, {"star_chest_collect_2", 1, 1.85f},
    };
    // Time zero is the frame in which the stars were found paid, not the one in which the scene
    // loaded.
    float now = 0;
    for (const Mark& m : marks) {
        // The waits add up to a running time, so the marks have to be listed in the order they
        // happen. Counting in whole frames is why the checks allow two and a half frames either
        // way.
        now += SecondsUntilPlayed(m.clip, m.times);
        EXPECT_NEAR(now, m.at, 2.5f * kFrame) << m.clip << " " << m.times;
    }
    // Level 1 was won with two stars, so there is no third landing to hear.
    EXPECT_EQ(Plays("star_chest_collect_3"), 0);
    // The limit of 4 seconds lets a block that is never lifted fail the check below and not hang
    // the test.
    while (Blocked() && now < 4) {
        Frames(1);
        now += kFrame;
    }
    EXPECT_NEAR(now, 2.6f, 2.5f * kFrame) << "the map takes taps again";
    EXPECT_EQ(Top(), "UIPlay") << "the next level follows the stars";
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 2);
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 2) << "the landings pay nothing more";
}

TEST_F(FarmMapTest, LeavingTheMapMidFlightLosesNoStarAndOffersNoSecondFlight) {
    FinishGuide();
    LevelDataManager::Instance().SetLevelStarCount(1, 3);
    Home(2);
    // The flight starts about 0.55 s after the view shows, and its first star lands 1.5 s later.
    // At 1.2 s all the stars are therefore still under way.
    RunFor(1.2f);
    ASSERT_TRUE(MapFarm::Instance()->IsFlying());
    BottomViewsManager::Instance()->ChangeView(BottomViewType::ViewFinish);
    RunFor(1.0f);
    // The chest was paid when the flight began, so a flight cut short must leave exactly three
    // stars, neither fewer nor more.
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 3);
    EXPECT_FALSE(HomeChild("MapFarm/StarToChest")) << "no star left hanging on the map";
    EXPECT_FALSE(HomeChild("ScrollLevelMap/StarToChest"));

    BottomViewsManager::Instance()->ChangeView(BottomViewType::ViewIdleLumvo);
    RunFor(1.0f);
    // The level is already marked as collected, so coming back finds nothing to fly.
    EXPECT_FALSE(MapFarm::Instance()->shouldShowStars);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 3);
}

TEST_F(FarmMapTest, NoFlightOnAFreshInstallOrForALevelWonBefore) {
    Home(1);
    EXPECT_FALSE(MapFarm::Instance()->shouldShowStars);
    // With level 3 open the newest finished level is 2. Its stars are marked as collected, so none
    // are left to fly.
    LevelDataManager::Instance().SetStarCollected(2);
    Home(3);
    EXPECT_FALSE(MapFarm::Instance()->shouldShowStars) << "replaying level 1 with level 3 open";
}

TEST_F(FarmMapTest, PlayStartsTheHighestOpenLevelOrAsksForALife) {
    Home(3);
    PlayCurrentItem* play = PlayCurrentItem::Instance();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->gameObject()->activeSelf()) << "no porter works yet";
    // The button appears within this call; no frame runs before the next check.
    WarehouseDataManager::Instance().SetPorterFirstStartWork();
    ASSERT_TRUE(play->gameObject()->activeSelf());
    EXPECT_EQ(play->textLevelNumber->text(), "3");

    // A row gives the lives and unlimited time to start from, then the panel that Play must open
    // and whether the guide's first-game step counts as done afterwards. The row without lives
    // also has to come first because nothing in the loop clears that step again.
    struct Case {
        int lives;
        int unlimitedSeconds;
        const char* panel;
        bool guideDone;
    };
    // In this order: unlimited time, once added, stays for the rest.
    const std::vector<Case> cases = {
        {0, 0, "UILives", false},
        {5, 0, "UIPlay", true},
        {0, 600, "UIPlay", true},
    };
    for (const Case& c : cases) {
        // Closes the panel left by the row before, so Top names the one this press opened.
        UIManager::Instance().CleanUp();
        UILives::openPlayLevel = -1;
        LivesModel::Instance().SetCurrentLives(c.lives);
        if (c.unlimitedSeconds > 0) LivesModel::Instance().AddUnlimitedLivesTime(c.unlimitedSeconds);
        play->gameObject()->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(Top(), c.panel) << c.lives << " lives";
        EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 3);
        EXPECT_EQ(FarmGuide::FinishPlayFirstGame(), c.guideDone) << c.lives << " lives";
        // When Play asks for a life it leaves level 3 noted here, and when the level panel opens
        // the value stays at the -1 set above.
        EXPECT_EQ(UILives::openPlayLevel, c.guideDone ? -1 : 3);
    }
    EXPECT_EQ(engine::Prefs::Get().GetInt("progress3"), 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("progress10"), 1) << "the third level's Play";
}

TEST_F(FarmMapTest, TheGuideLeadsFromTheFirstStoreToTheFirstGame) {
    Home(1);
    // Gives the guide time to come up before it is checked.
    RunFor(0.6f);
    FarmGuide* guide = FarmGuide::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->gameObject()->activeSelf());
    EXPECT_EQ(guide->textContent->text(), MultiLanguageSolitaire::GetLanguageStringById(FarmGuide::kTextFirstOpen));
    EXPECT_FALSE(guide->transformFinger->gameObject()->activeSelf());

    FarmGuide::SetFinishFirstOpen(); // the first floor opened for cash
    // The second text is there as soon as this returns, without a frame in between.
    ViewMapController::CheckPopUp();
    EXPECT_EQ(guide->textContent->text(), MultiLanguageSolitaire::GetLanguageStringById(FarmGuide::kTextPlayFirstGame));
    GameObject* play = PlayCurrentItem::Instance()->gameObject();
    EXPECT_EQ(play->GetComponent<engine::Canvas>()->sortingLayerName(), FarmGuide::kRaisedLayer);
    // The finger is checked only after two more frames, unlike the text and the layer.
    Frames(2);
    EXPECT_EQ(guide->transformFinger->gameObject()->parent(), play) << "the finger points at Play";
    EXPECT_TRUE(guide->transformFinger->gameObject()->activeSelf());

    // Play stays hidden until a porter works, so this has to come before the press.
    WarehouseDataManager::Instance().SetPorterFirstStartWork();
    ASSERT_TRUE(play->activeSelf());
    play->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Top(), "UIPlay");
    EXPECT_TRUE(FarmGuide::FinishPlayFirstGame());
    // The press puts the button back on its own layer at once, while the guide itself stays a
    // little longer.
    EXPECT_EQ(play->GetComponent<engine::Canvas>()->sortingLayerName(), FarmGuide::kPlayLayer);
    RunFor(0.4f);
    EXPECT_FALSE(guide->gameObject()->activeSelf()) << "gone 0.33 s after the step is done";
}

TEST_F(FarmMapTest, FarmWidgetsUnlockWithTheOpenLevels) {
    struct Case {
        int open;
        bool upgradeToggle;
        bool boosterUnlocked;
    };
    // The rows stand on both sides of each threshold: the upgrade toggle appears at 6 open levels
    // and the booster unlocks at 7.
    for (const Case& c : std::vector<Case>{{5, false, false}, {6, true, false}, {7, true, true}}) {
        // The count is static and outlives a scene, so an arrow left from the row before could
        // otherwise keep the booster's arrow waiting.
        OnlyOneGuide::count = 0;
        Home(c.open);
        GameObject* bottom = HomeChild("FarmBottom");
        EXPECT_EQ(bottom->FindChild("Holder")->activeSelf(), c.upgradeToggle) << c.open;
        EXPECT_TRUE(bottom->FindChild("FarmTools")->activeSelf()) << c.open;
        ButtonFarmBooster* booster = ButtonFarmBooster::Instance();
        EXPECT_EQ(booster->button->IsInteractable(), c.boosterUnlocked) << c.open;
        EXPECT_EQ(booster->sgFinger->HoldsGate(), c.boosterUnlocked) << c.open;
    }
    // Its first tap is what the arrow asked for.
    ButtonFarmBooster::Instance()->button->Press();
    EXPECT_EQ(engine::Prefs::Get().GetInt(ButtonFarmBooster::kUsedKey), 1);
    EXPECT_EQ(OnlyOneGuide::count, 0);
    // Eight open levels would still unlock the booster, so only the saved mark of its first use
    // can be what keeps the arrow away.
    Home(8);
    EXPECT_FALSE(ButtonFarmBooster::Instance()->sgFinger->gameObject()->activeSelf());
}

TEST_F(FarmMapTest, TheFarmButtonsTipFollowsTheShovelsAndItsFingerGoesForGood) {
    // Set before the scene loads, so the button finds three shovels when it starts.
    ShovelItemModel::Instance().SetCount(3);
    Home(2);
    GameObject* entry = HomeChild("IdleFarmItem");
    EXPECT_TRUE(entry->FindChild("Tips")->activeSelf());
    EXPECT_TRUE(entry->FindChild("Finger")->activeSelf());
    entry->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(IdleFarmItem::HasShowTips());
    // The shovel count is unchanged in this second load, so it is the recorded tap that keeps the
    // finger hidden.
    Home(2);
    EXPECT_FALSE(HomeChild("IdleFarmItem")->FindChild("Finger")->activeSelf());
}
