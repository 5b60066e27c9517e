// The mall's longer loops played through its screens: a prestige from the mall screen that
// restarts the mall and pays its reward once, a studio project from start to collection, and
// a chest opened into its workers.
#include <gtest/gtest.h>

#include <string>

#include "MallScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestOpenItem.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/ExpeditionItemController.h"
#include "game/mall/management/ExpeditionModel.h"
#include "game/mall/management/UIChestOpen.h"
#include "game/mall/management/UIExpeditions.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/simulation/GameUIController.h"

namespace {

// Drives three longer mall loops by calling the handlers behind their buttons, then reads the
// results from the data models. Each test starts the game, shows the mall, gives itself the cash
// or chest it needs and lets frames run while panels and animations catch up. Coin checks are
// relative to a count read beforehand, so they do not depend on what a fresh game grants.
class MallMetaRun : public qvtest::MallScreenFixture {
protected:
    static DataManager& Data() { return DataManager::Instance(); }
    static UIBasePanel* Panel(UIPanelType type) { return UIManager::Instance().GetPanel(type); }
};

TEST_F(MallMetaRun, APrestigeFromTheMallScreenRestartsTheMallAndPaysItsCoinsOnce) {
    StartAndShowTheMall();
    Data().ChangeCash(0, BigNum("30ac"));
    const int coins = Data().GetCoinsCount();
    GameUIController::currentInstance()->OnButtonPrestigeTaped();
    RunFor(0.5f);
    UIPrestige* offer = UIPrestige::Instance();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->shownPrice, "23.3ac");
    // Confirming changes the prestige at once, as the next line checks; the reward waits for the
    // mall to be started again.
    offer->OnButtonPrestigeTaped();
    EXPECT_EQ(Data().GetBuidingPrestige(0, 0), 1);
    StartAndShowTheMall();
    EXPECT_EQ(Data().GetCurrentPrestige(), 1);
    EXPECT_EQ(Data().GetCoinsCount(), coins + 200) << "paid as the pop-up opens";
    ASSERT_NE(Panel(UIPanelType::UIPrestigeSuccessful), nullptr);
    EXPECT_TRUE(Panel(UIPanelType::UIPrestigeSuccessful)->isActive);
    // Time for the flying coins to land. The wallet was credited when the pop-up opened, so the
    // count must stay the same.
    RunFor(4);
    EXPECT_EQ(Data().GetCoinsCount(), coins + 200) << "the landing coins add nothing";

    // The first reload kept the running game; this one starts from saved data, so the reward must
    // also be recorded there as paid.
    Restart();
    StartAndShowTheMall();
    EXPECT_EQ(Data().GetCoinsCount(), coins + 200) << "once per prestige";
    EXPECT_EQ(Data().GetBuidingPrestigeTimes(0, 0), 4);
}

TEST_F(MallMetaRun, AStudioProjectRunsOnTheGameClockAndPaysWhenCollected) {
    StartAndShowTheMall();
    UIManager::Instance().OpenPanel(UIPanelType::UIExpeditions);
    RunFor(0.5f);
    UIExpeditions& studio = *UIExpeditions::Instance();
    studio.OnButtonSelectExpeditionTaped();
    studio.OnButtonStartTaped(0);
    ASSERT_TRUE(ExpeditionModel::Instance().GetCurrentExpedition());
    // Read after the project has started, so a cost of starting it would not distort the reward
    // check.
    const int coins = Data().GetCoinsCount();
    RunFor(10);
    // Ten seconds are too few to finish the project, so collecting must still be barred.
    EXPECT_FALSE(studio.runningView.Get()->buttonCollect.Get()->interactable());
    TimeManager& clock = *TimeManager::Instance();
    // Moves the game's own time, not the device clock. One frame afterwards lets the running view
    // enable its button.
    clock.dateTime = clock.dateTime.AddSeconds(300);  // the player comes back later
    Frames(1);
    EXPECT_TRUE(studio.runningView.Get()->buttonCollect.Get()->interactable());
    // Left time stops at 0 and does not go negative, although the clock may have jumped past the
    // end.
    ASSERT_EQ(ExpeditionModel::Instance().GetCurrentExpedition()->GetLeftTime(), 0);
    studio.OnButtonCollectTaped();
    EXPECT_GE(Data().GetCoinsCount(), coins + 10);
    // The project is cleared and the select view returns after the collection has played out,
    // hence the wait before both checks.
    RunFor(7);
    EXPECT_FALSE(ExpeditionModel::Instance().GetCurrentExpedition());
    EXPECT_TRUE(studio.selectView.Get()->activeSelf());
}

TEST_F(MallMetaRun, AChestOpensIntoItsWorkers) {
    StartAndShowTheMall();
    // Opening a chest raises workers that already exist, so they must be there first.
    ASSERT_TRUE(CollectibleModel::GetWorkerAt(0, 0)) << "the first start made the workers";
    ChestModel::Instance().AddChests(ChestType::Tutorial, 1);
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
    RunFor(0.5f);
    UIChestOpen& panel = *UIChestOpen::Instance();
    // Items are indexed by the chest type's numeric value, so the panel's item order must follow
    // the enum.
    panel.items[static_cast<size_t>(ChestType::Tutorial)].Get()->OnButtonOpenTaped();
    RunFor(2);
    EXPECT_EQ(CollectibleModel::GetWorkerAt(0, 4)->level, 1) << "the first rare elevator operator";
    EXPECT_EQ(panel.cardViews.size(), 1u);
    // The chest is used up by opening: one was added and none is left.
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Tutorial), 0);
}

} // namespace
