// The card game from a fresh install and back: the home view, level 1 through its play panel, a
// won level's screens and rewards, the home view with level 2 open; then a quit level that
// costs a life, which grows back on the device clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/DataManager.h"
#include "game/app/SettingsPanelTemplates.h"
#include "game/app/UISetting.h"
#include "game/cardgame/board/GameUIController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UIQuitLevel.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/farm/GardenSlot.h"
#include "game/farm/GardenTemplates.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"
#include "game/liveops/StarChestModel.h"
#include "LevelPlayFixture.h"

namespace {

// Runs the card game on a device clock that the test moves by hand, so that a life can grow back
// without waiting.
class CardGameLoop : public qvtest::LevelPlayFixture {
protected:
    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();

    void SetUp() override {
        SettingsPanelTemplates::Register();
        GardenTemplates::Register();
        LevelPlayFixture::SetUp();
        // The clock goes in last, so nothing in the base set-up can replace it.
        engine::DeviceClock::Set(clock);
    }
};

TEST_F(CardGameLoop, AWonLevelPaysItsRewardsAndTheNextOneWaitsAtHome) {
    StartLevelFromHome();
    Play();
    // Play stops for several reasons and its move count is ignored here; reaching the finish view
    // is what proves the win.
    ASSERT_TRUE(RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewFinish; }));
    RunFor(0.2f); // the win is recorded just after the switch
    const int stars = LevelDataManager::Instance().GetLevelStarCount(1);
    ASSERT_GE(stars, 1);
    const int points = LevelDataManager::Instance().CurrentPoints();
    // Points and gems are read before the level-end panel is reached, as the baseline for what
    // that panel pays out.
    const int gems = DataManager::Instance().GetBlueGemsCount();

    ASSERT_TRUE(ReachLevelEnd()) << "the finish view's queue ends with the level-end panel";
    auto* end = static_cast<UIGameEnd*>(Top());
    GameEndWinPoints* sequence = end->gameEndWinPoints.Get();
    // Both conditions matter: the totals are compared just below, and a line still counting could
    // leave them short.
    ASSERT_TRUE(RunUntil([sequence] { return sequence->buttonOK->gameObject()->activeSelf() && sequence->countingLines == 0; }, 10));
    RunFor(2.0f); // the last fragments reach the rank
    EXPECT_GT(DataManager::Instance().GetBlueGemsCount(), gems);
    // Three stars, for example, must give 24 experience.
    EXPECT_EQ(UserLevelModel::Instance().currentExp, 8 * stars);
    // A level worth 3000 points must bring the balance to 4500.
    const int counted = points + 500 + 1000; // the level's points, its time points and its win points
    EXPECT_EQ(DataManager::Instance().GetPointsCount(), counted);

    sequence->OnButtonOKTaped();
    ASSERT_TRUE(RunUntil(
        [end] {
            // RunUntil calls this before each frame, so the check is tapped whenever a step fills
            // up; TapFullCheck does nothing while experience is still missing.
            TapFullCheck(*end);
            return BottomViewsManager::Instance()->currentType == BottomViewType::ViewIdleLumvo;
        },
        30))
        << "with few levels open the panel goes on home by itself";
    EXPECT_EQ(DataManager::Instance().GetPointsCount(), 0) << "all poured into the shelves";
    const ShelvesModel& shelves = ShelvesModel::Instance();
    ASSERT_EQ(shelves.curShelfIndex, 0);
    int poured = shelves.GetCurrenteExp();
    // The current experience covers only the growing step, so the cost of each finished one is
    // added back: at item level 2, steps 0 and 1. The sum must equal the points counted, which
    // shows that none were lost or poured twice.
    for (int level = 0; level < shelves.shelfItemLevel; ++level) poured += ShelvesModel::GetUpgradeExp(0, 0, level);
    EXPECT_EQ(poured, counted) << "the first flower's grown steps and its growing one";
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 2);
    // The home queue's greetings (the farm's first-run guide) and the stars' flight, one star
    // after another.
    RunUntil([stars] { return StarChestModel::Instance().StarCount() >= stars; }, 10);
    RunFor(1.0f);
    // The wait above ends at "at least" this many stars; after one more second, equality also
    // catches stars paid twice.
    EXPECT_EQ(StarChestModel::Instance().StarCount(), stars) << "the won stars reach the chest once";
    // Top is read again on each pass, because a queued panel may open once the one before it has
    // gone. The loop has no time limit and ends only when no panel is open.
    while (Top()) {
        Top()->OnCloseAnimationFinshied();
        Frames(1);
    }

    // Level 2 is offered, started and quit from the settings.
    engine::GameObject::Find("ViewIdleLumvo")->FindChild("ButtonPlay")->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIPlay); }, 2));
    EXPECT_EQ(static_cast<UIPlay*>(Top())->textTitle->text(), "Level 2");
    static_cast<UIPlay*>(Top())->OnButtonPlayTaped();
    ASSERT_TRUE(RunUntil([] { return SolitaireMatch::Instance() && SolitaireMatch::Instance()->CanGameResponse(); }));
    RovuvazodOdudiRuzo::GameUIController::Instance()->OnButtonSettingTadped();
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UISetting); }, 2));
    // The cast is unchecked at run time and relies on the TopIs check just before it; the same
    // holds for the quit panel below.
    static_cast<UISetting*>(Top())->OnButtonExitTadped();
    ASSERT_TRUE(TopIs(UIPanelType::UIQuitLevel));
    static_cast<UIQuitLevel*>(Top())->OnButtonOkTaped();
    // Quitting takes one life; the 5 expected after the restart shows that it came back.
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    ASSERT_TRUE(RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewIdleLumvo; }, 5));
    EXPECT_EQ(UIManager::Instance().GetPanel(UIPanelType::UIGameEnd)->isActive, false) << "quitting shows no level end";

    // Half an hour later on the device clock, at the next start, the life is back.
    clock->Advance(30 * 60 + 1);
    // The clock has moved 1801 seconds, one past the half hour, before this restart, so the new
    // start sees the whole wait at once.
    Restart();
    engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
    ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 2);
}

TEST_F(CardGameLoop, ADeadEndOffersMoreCardsAndGivingUpOpensTheFailedLevelEnd) {
    // The asset reader has to be swapped before the level is loaded; TearDown resets it.
    UseDeadEndLevelOne();
    StartLevelFromHome();
    // The stock pairs with nothing on the table, so Play draws until no stock is left and then
    // stops with the cards still there.
    Play();
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIAddMoves); }, 5)) << "the board's dead end reaches the offer";
    auto* offer = static_cast<UIAddMoves*>(Top());
    // The player gets exactly the price of one offer, so the zero checked below shows that it was
    // charged in full.
    DataManager::Instance().ChangeCoinsCount(UIAddMoves::Price());
    offer->OnButtonAddMovesTaped();
    SolitaireMatch* board = SolitaireMatch::Instance();
    ASSERT_TRUE(RunUntil([board] { return board->leftCards.size() == 5; }, 3)) << "five more stock cards";
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 0);

    // Drawn dry again: this time the player gives up.
    Play();
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIAddMoves); }, 5));
    // The pointer from the first offer is used again, so the panel object must outlive its close.
    // The second offer has its own price.
    EXPECT_EQ(offer->textAddMovePrice->text(), "240");
    // Giving up is not possible as soon as the panel opens, so the test waits for it before
    // tapping.
    ASSERT_TRUE(RunUntil([offer] { return offer->CanGiveUp(); }, 4));
    offer->OnButtonEndGameTaped();
    // The second tap must change nothing: the lives below are 4, not 3.
    offer->OnButtonEndGameTaped();
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIGameEnd); }, 3));
    EXPECT_EQ(UIGameEnd::type, UIGameEnd::kFailed);
    // The failed level end opens over the board; the view changes to home only after the panel is
    // closed.
    EXPECT_EQ(BottomViewsManager::Instance()->currentType, BottomViewType::ViewSolitaireMatch);
    static_cast<UIGameEnd*>(Top())->OnButtonFailedCloseTaped();
    ASSERT_TRUE(RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewIdleLumvo; }, 5));
    // A failed level leaves level 2 closed.
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 1);
}

} // namespace
