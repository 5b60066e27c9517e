// The piggy banks: their status, the gems the level ends drop in, the panel they queue, and
// what a purchase report pays.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/ViewFinishController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/PiggyBankModel.h"
#include "game/shop/UIPiggyBank.h"

namespace {

// Drives the bank model directly and through purchase reports, and reads the queue of panels that
// follow a won level.
class PiggyTest : public qvtest::ShopFixture {
protected:
    static PiggyBankModel& Bank() { return PiggyBankModel::Instance(); }
    static void OpenLevels(int n) { LevelDataManager::Instance().SetOpenLevelsCount(n); }
    // Counts entries rather than looking for one, so a panel queued twice would show up as 2.
    static int Queued() {
        return static_cast<int>(std::count(ViewFinishController::listWinOpenPanels.begin(),
                                           ViewFinishController::listWinOpenPanels.end(), UIPanelType::UIPiggyBank));
    }
};

TEST_F(PiggyTest, StatusFollowsLevelsGemsAndTheSeenFlag) {
    struct Case {
        int openLevels, index, gems;
        bool seen;
        PiggyStatus status;
    };
    // The first piggy opens at 7 levels, can be bought above 500 gems and is full at 1000. The
    // seen flag matters at 0 gems, where it turns NewPiggy into CanNotBuy; 500 gems give CanNotBuy
    // without it. Levels are checked before gems: the second piggy with 700 gems is NotReady at 7
    // levels, and index 6 stays NotReady even at 200.
    const std::vector<Case> cases = {
        {6, 0, 0, false, PiggyStatus::NotReady},   {7, 0, 0, false, PiggyStatus::NewPiggy},
        {7, 0, 0, true, PiggyStatus::CanNotBuy},   {7, 0, 500, false, PiggyStatus::CanNotBuy},
        {7, 0, 501, false, PiggyStatus::ReadyToBuy}, {7, 0, 999, false, PiggyStatus::ReadyToBuy},
        {7, 0, 1000, false, PiggyStatus::Full},    {7, 1, 700, false, PiggyStatus::NotReady},
        {11, 1, 0, false, PiggyStatus::NewPiggy},  {200, 6, 700, false, PiggyStatus::NotReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("levels " + std::to_string(c.openLevels) + " piggy " + std::to_string(c.index) + " gems " +
                     std::to_string(c.gems));
        // Gems, index and seen flag are stored values, so each row starts anew to keep an earlier
        // row from deciding its status.
        FreshProcess();
        OpenLevels(c.openLevels);
        Bank().SetPiggyIndex(c.index);
        Bank().SetCurrentGems(c.gems);
        if (c.seen) Bank().SetNewReaded();
        EXPECT_EQ(Bank().GetStatus(), c.status);
    }
}

TEST_F(PiggyTest, AddsQueueThePanelWhenPassingTheBuyLineAndWhenFull) {
    OpenLevels(7);
    Bank().SetCurrentGems(480);
    // 480 and 20 make exactly 500: the gems are taken, but the buy line is not passed and nothing
    // is queued.
    EXPECT_TRUE(Bank().AddGems(20));
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::CanNotBuy) << "500 is not above 500";
    EXPECT_EQ(Queued(), 0);
    // 500 and 40 make 540, the first total above the line, and this one step queues the panel.
    EXPECT_TRUE(Bank().AddGems(40));
    EXPECT_EQ(Bank().CurrentGems(), 540);
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::ReadyToBuy);
    EXPECT_EQ(Queued(), 1);

    // Emptied so that the entry counted below can only come from the piggy filling up.
    ViewFinishController::listWinOpenPanels.clear();
    Bank().SetCurrentGems(960);
    // 960 and 80 would be 1040; the bank stops at 1000 and still answers true, because part of the
    // gems went in.
    EXPECT_TRUE(Bank().AddGems(80));
    EXPECT_EQ(Bank().CurrentGems(), 1000) << "capped";
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::Full);
    EXPECT_EQ(Queued(), 1);
    EXPECT_FALSE(Bank().AddGems(20)) << "a full piggy takes no more";
    EXPECT_EQ(Bank().CurrentGems(), 1000);
}

TEST_F(PiggyTest, BuyingPaysTheGemsAndMovesToTheNextPiggy) {
    OpenLevels(7);
    // 700 lies between the buy line and the full mark, so the payment shows that the buyer gets
    // the gems collected, not the 1000 the piggy could hold.
    Bank().SetCurrentGems(700);
    int changes = 0;
    const auto watch = Bank().changeAction.Subscribe([&] { ++changes; });
    Buy(InAppPurchaseItem::piggyBank);
    EXPECT_EQ(CoinsGained(), 700);
    EXPECT_EQ(Bank().CurrentGems(), 0);
    EXPECT_EQ(Bank().PiggyIndex(), 1);
    // Emptying the bank and moving to the next index count as one change, so listeners hear of the
    // purchase once.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(IsOpen(UIPanelType::UISuccessfulSolitaire));
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::NotReady) << "the second piggy needs more than 10 open levels";
}

TEST_F(PiggyTest, AReportWhileThePiggyCannotBeBoughtChangesNothing) {
    OpenLevels(7);
    // 300 is below the buy line. The request itself was made, so the report gets as far as the
    // bank, which refuses it and leaves gems and index as they were.
    Bank().SetCurrentGems(300);
    Buy(InAppPurchaseItem::piggyBank);
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(Bank().CurrentGems(), 300);
    EXPECT_EQ(Bank().PiggyIndex(), 0);
    EXPECT_TRUE(Logged("piggy cannot be bought"));
}

TEST_F(PiggyTest, PanelOffersTheButtonOnlyWhileBuyable) {
    OpenLevels(7);
    Bank().SetCurrentGems(200);
    auto* panel = Open<UIPiggyBank>(UIPanelType::UIPiggyBank);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->buttonCollect->interactable());
    // Calls the handler directly, past the disabled button, to show that the handler checks the
    // status itself and sends the host nothing.
    panel->OnButtonCollectTaped();
    EXPECT_TRUE(host->codes.empty()) << "nothing to buy yet";

    Bank().SetCurrentGems(1000);
    // The panel is already open when the gems are set, so it is redrawn before its button and
    // texts are read.
    panel->RefreshContent();
    EXPECT_TRUE(panel->buttonCollect->interactable());
    EXPECT_EQ(panel->textGemsCount->text(), "1000");
    EXPECT_EQ(panel->textBold->text(), "Maxed out!");
}

TEST_F(PiggyTest, ConfiguredOpenLevelsReplaceTheList) {
    // With this list 21 levels are past 20, so the first piggy is open; the second waits for 40.
    // Index 2 has no entry in a list of two, so even 500 levels leave it NotReady.
    PiggyBankModel::openLevels = {20, 40};
    OpenLevels(21);
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::NewPiggy);
    Bank().SetPiggyIndex(1);
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::NotReady);
    Bank().SetPiggyIndex(2);
    OpenLevels(500);
    EXPECT_EQ(Bank().GetStatus(), PiggyStatus::NotReady) << "after the last piggy";
}

} // namespace
