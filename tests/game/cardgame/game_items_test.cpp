/*
 * Checks that granting an item changes the right balance and no other, and that the icon views
 * show just the chosen kind. For grants, the balances are flattened into one string, so a payment
 * into a wrong place shows up as a difference even where nobody looked for it. For icons, the
 * indexes of the active objects are collected and compared. The numeric values of the item and
 * booster enums tie the two parts together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/app/DataManager.h"
#include "game/cardgame/progression/BoosterImages.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "support/GameFixture.h"

namespace {

class GameItemsTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LivesTemplates::Register();
    }
    // What every grant can touch, in one line: gold, points, lives, then each booster's count.
    static std::string Balances() {
        const DataManager& data = DataManager::Instance();
        std::string s = std::to_string(data.GetCoinsCount()) + " " + std::to_string(data.GetPointsCount()) + " " +
                        std::to_string(LivesModel::Instance().CurrentLives()) + " |";
        // Goes by BoosterType::Count, so a new booster adds a column here and the expected strings
        // below must grow with it.
        for (int b = 0; b < static_cast<int>(BoosterType::Count); ++b)
            s += " " + std::to_string(BoosterModel::Instance().GetCount(static_cast<BoosterType>(b)));
        return s;
    }
    static std::vector<int> Shown(const std::vector<engine::Ref<engine::GameObject>>& icons) {
        std::vector<int> shown;
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

TEST_F(GameItemsTest, EachKindPaysIntoItsOwnBalance) {
    // Items 4 to 10 map onto boosters 0 to 6, so item 8 fills the fifth booster column. Kinds 0
    // and 1 both pay gold. Nine lives on top of 2 stop at 5, and the kinds 11 and -1 pay nothing.
    struct Case {
        int item, count;
        std::string after;
    };
    // Starting from 2 of 5 lives and nothing else.
    const Case cases[] = {
        {0, 30, "30 0 2 | 0 0 0 0 0 0 0"},  {1, 40, "40 0 2 | 0 0 0 0 0 0 0"},
        {2, 1, "0 0 3 | 0 0 0 0 0 0 0"},    {2, 9, "0 0 5 | 0 0 0 0 0 0 0"},
        {3, 250, "0 250 2 | 0 0 0 0 0 0 0"}, {4, 2, "0 0 2 | 2 0 0 0 0 0 0"},
        {8, 1, "0 0 2 | 0 0 0 0 1 0 0"},    {10, 3, "0 0 2 | 0 0 0 0 0 0 3"},
        {11, 5, "0 0 2 | 0 0 0 0 0 0 0"},   {-1, 5, "0 0 2 | 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case starts over, otherwise the grants would add up and the expected strings would
        // depend on the order of the rows.
        FreshProcess();
        LivesModel::Instance().SetCurrentLives(2);
        GameItems::AddItem(static_cast<GameItem>(c.item), c.count);
        EXPECT_EQ(Balances(), c.after);
    }
    EXPECT_TRUE(Logged("no reward kind -1"));
    FreshProcess();
    GameItems::AddItem(GameItem::Wild, 2);
    EXPECT_TRUE(BoosterModel::Instance().IsBoosterNewAdded(BoosterType::Wild)) << "granted as a bonus";
}

TEST_F(GameItemsTest, TheIconViewsShowOnlyTheChosenKind) {
    auto* items = engine::Resources::Instantiate(GameItems::kTemplate)->GetComponent<GameItems>();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->objItems.size(), 11u);
    EXPECT_EQ(Shown(items->objItems), std::vector<int>{0}) << "a new view shows its kind";
    items->SetItem(GameItem::Undo);
    EXPECT_EQ(Shown(items->objItems), std::vector<int>{9});
    // One past the last of the eleven icons (0 to 10): the view must hide them all rather than
    // keep the previous one or read beyond the list.
    items->SetItem(static_cast<GameItem>(11));
    EXPECT_TRUE(Shown(items->objItems).empty());

    auto* images = engine::Resources::Instantiate(LivesTemplates::kBoosterImages)->GetComponent<BoosterImages>();
    ASSERT_EQ(images->objItems.size(), 7u);
    // The booster icons have their own numbering from 0, so Fireworks is 4 here, the same slot as
    // the booster count that item 8 pays into.
    images->SetType(BoosterType::Fireworks);
    EXPECT_EQ(Shown(images->objItems), std::vector<int>{4});
}

} // namespace
