/*
 * Drives the chest opening, worker collection and chest purchase panels through their tap
 * handlers. Opening takes time, so those tests let frames run between taps and check that the
 * model changes only when the chest has opened. In the collection, a page belongs to one worker
 * type, and a tap selects a slot that the activate button then acts on. Models are read directly
 * to confirm what the panels did.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestOpenItem.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/UIChestConfirmPurchase.h"
#include "game/mall/management/UIChestOpen.h"
#include "game/mall/management/UIChestResult.h"
#include "game/mall/management/WorkerItem.h"
#include "support/GameFixture.h"

namespace {

using CM = CollectibleModel;

class ChestPanelsTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
        UIChestOpen::Register();
        UIChestResult::Register();
        engine::GameObject::Create(UIManager::kRootName);
        CM::InitOnce();
    }
    // Panel and type have to name the same panel: type decides what is opened, Panel decides whose
    // instance is returned after the first frame.
    template <class Panel>
    Panel& Open(UIPanelType type) {
        UIManager::Instance().OpenPanel(type);
        Frames(1);
        return *Panel::Instance();
    }
    static int Chests() {
        int n = 0;
        for (int k = 0; k < kChestTypeCount; ++k) n += ChestModel::Instance().GetChestCount(static_cast<ChestType>(k));
        return n;
    }
};

TEST_F(ChestPanelsTest, OneChestOpensAtATimeAndItsCardsShowWhatWasGranted) {
    ChestModel::Instance().AddChests(ChestType::Rare, 2);
    // The chest is copied beforehand, because opening removes it from the list and its card groups
    // are compared afterwards.
    const Chest first = (*ChestModel::Instance().GetChestList(ChestType::Rare))[0];
    UIChestOpen& panel = Open<UIChestOpen>(UIPanelType::UIChestOpen);
    ChestOpenItem& rare = *panel.items[static_cast<size_t>(ChestType::Rare)].Get();
    EXPECT_FALSE(panel.items[static_cast<size_t>(ChestType::Epic)].Get()->gameObject()->activeSelf());
    rare.OnButtonOpenTaped();
    rare.OnButtonOpenTaped();
    RunFor(0.5f);
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Rare), 2) << "nothing granted before the chest has opened";
    RunFor(1.0f);
    // Two chests were there, so a second tap that counted would have left none.
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Rare), 1) << "the second tap opened nothing";
    EXPECT_EQ(panel.cardViews.size(), first.ListCards.size());
    EXPECT_TRUE(panel.cardArea.Get()->activeSelf());
    rare.OnButtonOpenTaped();
    RunFor(2.0f);
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Rare), 1) << "not while the cards are shown";

    // Ending the card view removes the cards and lets the next chest open. After the last chest
    // the same tap closes the panel.
    panel.OnButtonOpenEndTaped();
    Frames(1);
    EXPECT_TRUE(panel.cardViews.empty());
    rare.OnButtonOpenTaped();
    RunFor(1.5f);
    EXPECT_EQ(Chests(), 0);
    panel.OnButtonOpenEndTaped();
    RunFor(0.5f);
    EXPECT_EQ(UIManager::Instance().GetPanel(UIPanelType::UIChestOpen)->isActive, false) << "nothing left: it closes";
}

TEST_F(ChestPanelsTest, ActivateNeedsAnOwnedSelection) {
    // Colour 0 fills slots 0 to 3, so colour 1 with index 1 lands on slot 4 + 1 = 5.
    CM::WorkerAddFragment(2, 1, 1, 1);  // slot 5 of the porters
    UIChestResult& panel = Open<UIChestResult>(UIPanelType::UIChestResult);
    EXPECT_FALSE(panel.bottomArea.Get()->activeSelf());
    // With nothing selected the tap must change nothing, and type 0 keeps its first worker active.
    panel.OnButtonActivateTaped();
    EXPECT_EQ(CM::GetActive(0), 0);

    panel.OnButtonRightTaped();
    panel.OnButtonRightTaped();
    EXPECT_EQ(panel.currentIndex, 2);
    panel.OnButtonItemTaped(6);
    EXPECT_FALSE(panel.buttonActivate.Get()->gameObject()->activeSelf()) << "not owned";
    // Hiding the button is not enough: the handler called directly must refuse a worker that is
    // not owned as well.
    panel.OnButtonActivateTaped();
    EXPECT_EQ(CM::GetActiveSlot(2), 0);
    panel.OnButtonItemTaped(0);
    EXPECT_FALSE(panel.buttonActivate.Get()->interactable()) << "already active";
    panel.OnButtonItemTaped(5);
    EXPECT_FALSE(CM::GetWorkerAt(2, 5)->isNew) << "the tap clears its new tag";
    ASSERT_TRUE(panel.buttonActivate.Get()->interactable());
    panel.OnButtonActivateTaped();
    EXPECT_EQ(CM::GetActive(2), 5);
    EXPECT_TRUE(panel.items[5].Get()->isActive);
}

// New tags are cleared for the page being left, not for the one being entered. A tap on the left
// arrow at page 0 leaves no page, so slot 3 stays new until the move to page 1.
TEST_F(ChestPanelsTest, ArrowsStopAtTheEndsAndClearTheTagsOfThePageLeft) {
    UIChestResult& panel = Open<UIChestResult>(UIPanelType::UIChestResult);
    panel.OnButtonLeftTape();
    EXPECT_EQ(panel.currentIndex, 0);
    EXPECT_TRUE(CM::GetWorkerAt(0, 3)->isNew) << "no move, tags kept";
    EXPECT_FALSE(panel.buttonLeft.Get()->interactable());
    panel.OnButtonRightTaped();
    EXPECT_FALSE(CM::GetWorkerAt(0, 3)->isNew);
    EXPECT_TRUE(CM::GetWorkerAt(1, 3)->isNew);
}

TEST_F(ChestPanelsTest, BuyingAChestTakesItsCoinsOrNothing) {
    UIChestConfirmPurchase::Register();
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<UIChestConfirmPurchase>();
    DataManager& data = DataManager::Instance();
    // Adding the difference sets the balance to exactly 800, the price of item 1, so the purchase
    // must accept an equal balance and end at 0.
    data.ChangeCoinsCount(800 - data.GetCoinsCount());
    EXPECT_TRUE(shop->OnButtonBuyTaped(1));
    EXPECT_EQ(data.GetCoinsCount(), 0);
    EXPECT_EQ(ChestModel::Instance().GetChestCount(ChestType::Rare), 1);
    EXPECT_FALSE(shop->OnButtonBuyTaped(0));
    EXPECT_FALSE(shop->OnButtonBuyTaped(4));
    // The refused purchases must not have added a chest of another kind either.
    EXPECT_EQ(Chests(), 1);
}

TEST(WorkerItemTest, MultiplierTextDropsTrailingZeros) {
    for (const auto& [times, text] : std::vector<std::pair<float, std::string>>{{1.0f, "x1"}, {1.5f, "x1.5"}, {5.4f, "x5.4"}})
        EXPECT_EQ(WorkerItem::TimesText(times), text);
}

} // namespace
