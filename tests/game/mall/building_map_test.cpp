/*
 * Checks the rules by which malls and islands on the map are unlocked, bought and entered, first
 * on the stored statuses and then through the map panel. A mall moves from locked to short of
 * cash, then to unlockable, then to enterable; Settle makes the step that depends on the balance,
 * Unlock charges and opens the next mall. Selecting a tile is also kept as a status, so it has to
 * be undone when another tile is chosen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "engine/io/Prefs.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/UIMenu.h"
#include "support/GameFixture.h"

namespace {

using S = BuildingStatus;
using Map = DuildingDataManager;

class BuildingMapTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
    }
    // The balance can be changed only by a difference here, so it is first brought to zero by its
    // own negative and then raised to the amount.
    static void SetCash(int type, const char* amount) {
        DataManager& data = DataManager::Instance();
        data.ChangeCash(type, BigNum(0.0f) - data.GetCash(type));
        data.ChangeCash(type, BigNum(std::string_view(amount)));
    }
    // Malls are numbered through rows of five: index 14 is row 2, place 4.
    static void SetStatus(int index, S status) { Map::SetDuildingStatus(index / 5, index % 5, 0, status); }
};

// The balance has to be greater than the price: at exactly 76.8ab mall 1 stays short of cash, at
// 76.9ab it becomes unlockable.
TEST_F(BuildingMapTest, ANextMallBecomesUnlockableOnlyWhenTheBalanceExceedsItsPrice) {
    EXPECT_EQ(Map::StatusOf(0), S::can_enter);
    EXPECT_EQ(Map::StatusOf(1), S::no_enough_cash);
    for (int i = 2; i < Map::kMalls; ++i) EXPECT_EQ(Map::StatusOf(i), S::locked) << i;
    EXPECT_EQ(Map::GetDuildingOpenCash(0, 1, 0).GetString(), "76.8ab");

    SetCash(0, "76.8ab");
    // Settle takes the index of the tile that keeps its selection; -1 stands for no tile.
    Map::Settle(-1);
    EXPECT_EQ(Map::StatusOf(1), S::no_enough_cash);
    SetCash(0, "76.9ab");
    Map::Settle(-1);
    EXPECT_EQ(Map::StatusOf(1), S::can_unlock);
    // A balance that drops later moves nothing back.
    SetCash(0, "1");
    Map::Settle(-1);
    EXPECT_EQ(Map::StatusOf(1), S::can_unlock);
}

// Select turns can_unlock into unlocked and can_enter into enter, and a second call on the same
// tile turns it back. Settle(0) then spares tile 0 and returns tile 1 to can_unlock. A locked tile
// does not change.
TEST_F(BuildingMapTest, SelectionsAreUndoneWhenAnotherTileIsSelected) {
    SetStatus(1, S::can_unlock);
    EXPECT_EQ(Map::Select(1), S::unlocked);
    EXPECT_EQ(Map::Select(0), S::enter);
    Map::Settle(0);
    EXPECT_EQ(Map::StatusOf(1), S::can_unlock);
    EXPECT_EQ(Map::StatusOf(0), S::enter);
    EXPECT_EQ(Map::Select(0), S::can_enter);  // a second tap deselects
    EXPECT_EQ(Map::Select(5), S::locked);
}

TEST_F(BuildingMapTest, UnlockChargesOnceOnlyANextMallAndNeverLowersAnother) {
    SetCash(0, "100ab");
    EXPECT_FALSE(Map::Unlock(1)) << "status 1 is no unlock, whatever the balance";
    SetStatus(1, S::can_unlock);
    ASSERT_TRUE(Map::Unlock(1));
    // 100ab less the price of 76.8ab leaves 23.2ab, and the refused second unlock must leave the
    // same.
    EXPECT_EQ(DataManager::Instance().GetCash(0).GetString(), "23.2ab");
    EXPECT_EQ(Map::StatusOf(1), S::can_enter);
    EXPECT_EQ(Map::StatusOf(2), S::no_enough_cash);
    EXPECT_FALSE(Map::Unlock(1));
    EXPECT_EQ(DataManager::Instance().GetCash(0).GetString(), "23.2ab");

    // Short of cash: nothing changes.
    SetStatus(2, S::can_unlock);
    SetCash(0, "1");
    EXPECT_FALSE(Map::Unlock(2));
    EXPECT_EQ(Map::StatusOf(2), S::can_unlock);

    // A mall already further on stays where it is.
    SetStatus(3, S::can_enter);
    // Unlocking mall 2 would normally raise mall 3 from locked to short of cash. Here mall 3 is
    // already enterable, and writing the lower status over it would take an owned mall away.
    SetCash(0, "10ad");
    ASSERT_TRUE(Map::Unlock(2));
    EXPECT_EQ(Map::StatusOf(3), S::can_enter);
}

// Mall 4 ends row 0, so its unlock makes mall 5, the first of row 1, enterable and prices mall 6.
// CanEnter still refuses mall 5 until the island of row 1 is bought, so status alone does not
// decide entry.
TEST_F(BuildingMapTest, AFifthMallOpensTheNextRowWhoseIslandMustBeBoughtBeforeEntering) {
    SetStatus(4, S::can_unlock);
    SetCash(0, "999ag");
    ASSERT_TRUE(Map::Unlock(4));
    EXPECT_EQ(Map::StatusOf(5), S::can_enter);
    EXPECT_EQ(Map::StatusOf(6), S::no_enough_cash);
    EXPECT_FALSE(Map::CanEnter(5));

    SetCash(0, "7.29ah");
    EXPECT_FALSE(Map::BuyIsland(1));
    SetCash(0, "7.30ah");  // the island takes an equal balance
    EXPECT_TRUE(Map::BuyIsland(1));
    EXPECT_FALSE(Map::BuyIsland(1));
    EXPECT_EQ(DataManager::Instance().GetCash(0).GetString(), "0");
    EXPECT_TRUE(Map::CanEnter(5));
    EXPECT_FALSE(Map::CanEnter(6));

    EXPECT_FALSE(Map::BuyIsland(2)) << "the ice row's fifth mall is not owned";
    SetStatus(14, S::can_unlock);
    // The island flag is written directly, so that the unlock can be tested without the purchase
    // and its conditions.
    engine::Prefs::Get().SetInt(Map::IslandKey(2), 1);
    SetCash(2, "5ah");
    ASSERT_TRUE(Map::Unlock(14));
    EXPECT_EQ(Map::StatusOf(13), S::locked);
}

class BuildingMapPanelTest : public BuildingMapTest {
protected:
    void SetUp() override {
        BuildingMapTest::SetUp();
        UIMenu::Register();
        UIManager::Instance().OpenPanel(UIPanelType::UIMenu);
        menu = static_cast<UIMenu*>(UIManager::Instance().GetPanel(UIPanelType::UIMenu));
        Frames(2);
    }
    // A missing tile or part counts as not shown.
    bool Shown(int tile, const char* part) const {
        const engine::GameObject* t = menu->normalBuidingItems[static_cast<size_t>(tile)].Get();
        const engine::GameObject* p = t ? t->FindChild(part) : nullptr;
        return p && p->activeSelf();
    }
    // Nothing is checked for null on the way, so the tile must exist and have this exact path.
    engine::Text* Cash(int tile) const {
        return menu->normalBuidingItems[static_cast<size_t>(tile)].Get()->FindChild("ImageBottom/Horizontal/TextCash")->GetComponent<engine::Text>();
    }
    UIMenu* menu = nullptr;
};

TEST_F(BuildingMapPanelTest, FirstRunShowsTheCurrentMallBareTheNextPricedInRedTheRestLocked) {
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Shown(0, "Lock"));
    EXPECT_FALSE(Shown(0, "ImageBottom"));
    EXPECT_TRUE(Shown(1, "ImageBottom"));
    EXPECT_EQ(Cash(1)->text(), "76.8ab");
    // A green channel of zero tells the red price from a white one.
    EXPECT_EQ(Cash(1)->color().g, 0);
    for (int i = 2; i < UIMenu::kTiles; ++i) EXPECT_TRUE(Shown(i, "Lock")) << i;
}

// A second tap takes back the Enter button but not the frame, which tile 0 keeps as the current
// mall.
TEST_F(BuildingMapPanelTest, TapsSelectDeselectAndEnteringTheCurrentMallOnlyCloses) {
    menu->OnButtonBuildingTaped(0);
    EXPECT_TRUE(Shown(0, "ButtonEnter"));
    EXPECT_TRUE(Shown(0, "ImageFrame"));
    menu->OnButtonBuildingTaped(0);
    EXPECT_FALSE(Shown(0, "ButtonEnter"));
    EXPECT_TRUE(Shown(0, "ImageFrame"));

    // Entering a mall not owned does nothing; entering the current one closes the map.
    menu->OnButtonEnterTaped(1);
    EXPECT_EQ(DataManager::Instance().GetCurrentBuilding(), 0);
    menu->OnButtonEnterTaped(0);
    // Closing is given half a second before the list of open panels is checked.
    RunFor(0.5f);
    EXPECT_TRUE(UIManager::Instance().OpenPanels().empty());
    EXPECT_EQ(DataManager::Instance().GetCurrentBuilding(), 0);
}

} // namespace
