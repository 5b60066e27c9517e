// The star chest and the level chests: their reward tables, the stars that fill the star
// chest, and the chests drawn past the table, which must grant what they showed.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/io/Prefs.h"
#include "game/liveops/LevelChestModel.h"
#include "game/liveops/StarChestModel.h"
#include "support/GameFixture.h"

namespace {

using G = GameItem;

// The two arrays run in parallel: entry i of both describes the same card of the chest.
struct Items {
    std::array<G, 3> kinds;
    std::array<int, 3> counts;
};

Items StarItems() {
    StarChestModel& chest = StarChestModel::Instance();
    Items items{};
    for (int i = 0; i < 3; ++i) {
        items.kinds[i] = chest.GetItemType(i);
        items.counts[i] = chest.GetItemCount(i);
    }
    return items;
}

Items LevelItems(int chestNumber) {
    const LevelChestModel& model = LevelChestModel::Instance();
    Items items{};
    for (int i = 0; i < 3; ++i) {
        items.kinds[i] = model.GetItemType(chestNumber, i);
        items.counts[i] = model.GetItemCount(chestNumber, i);
    }
    return items;
}

void ExpectItems(const Items& got, const Items& want) {
    EXPECT_EQ(got.kinds, want.kinds);
    EXPECT_EQ(got.counts, want.counts);
}

class ChestModelsTest : public qvtest::GameFixture {};

TEST_F(ChestModelsTest, StarsFillTheChestToTwentyAndAFullChestDropsTheRestSilently) {
    StarChestModel& chest = StarChestModel::Instance();
    int raised = 0;
    auto sub = chest.actionStarChanged.Subscribe([&] { ++raised; });
    // Nineteen stars stop one short of full, so the next one tests the exact threshold.
    for (int i = 0; i < 19; ++i) chest.AddOneStar();
    EXPECT_FALSE(chest.IsFull());
    chest.AddOneStar();
    EXPECT_TRUE(chest.IsFull());
    EXPECT_EQ(raised, 20);
    chest.AddOneStar();
    EXPECT_EQ(chest.GetStarCount(), 20);
    EXPECT_EQ(raised, 20) << "a star on a full chest announces nothing";
}

TEST_F(ChestModelsTest, OpeningEmptiesTheChestAndMovesToTheNextRow) {
    StarChestModel& chest = StarChestModel::Instance();
    int changed = 0;
    auto sub = chest.actionChestChanged.Subscribe([&] { ++changed; });
    // The model already exists when these keys are written, so row 3 can show below only if the
    // index is read from the store when the items are asked for.
    engine::Prefs::Get().SetInt(StarChestModel::kStarCountKey, 20);
    engine::Prefs::Get().SetInt(StarChestModel::kIndexKey, 3);
    ExpectItems(StarItems(), {{G::Coins, G::Add3Cards, G::Coins}, {40, 1, 20}});
    chest.SetOpened();
    EXPECT_EQ(chest.GetStarCount(), 0);
    EXPECT_EQ(chest.GetChestIndex(), 4);
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_EQ(changed, 1);
    ExpectItems(StarItems(), {{G::Coins, G::Fireworks, G::Coins}, {40, 1, 24}});
}

TEST_F(ChestModelsTest, TheTenthChestIsTheLastFixedOneAndLaterChestsKeepTheirDrawUntilOpened) {
    engine::Prefs::Get().SetInt(StarChestModel::kIndexKey, 9);
    ExpectItems(StarItems(), {{G::Coins, G::Undo, G::Coins}, {80, 1, 46}});
    // Indexes count from zero, so 9 was the tenth chest and this opening leads to index 10, the
    // first drawn one.
    StarChestModel::Instance().SetOpened();

    std::set<int> coinCounts;
    std::set<G> bonuses;
    // Forty chests give eighty coin draws from the twenty amounts 10 to 29, enough for the spread
    // checked at the end, and forty chances for both bonuses to appear.
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE("chest index " + std::to_string(StarChestModel::Instance().GetChestIndex()));
        const Items shown = StarItems();
        EXPECT_EQ(shown.kinds[0], G::Coins);
        EXPECT_EQ(shown.kinds[2], G::Coins);
        EXPECT_TRUE(shown.kinds[1] == G::Wild || shown.kinds[1] == G::Fireworks);
        EXPECT_EQ(shown.counts[1], 1);
        for (int i : {0, 2}) {
            EXPECT_GE(shown.counts[i], 10);
            EXPECT_LE(shown.counts[i], 29);
            coinCounts.insert(shown.counts[i]);
        }
        bonuses.insert(shown.kinds[1]);
        // Asked again, as the panel asks when it grants, and after a restart.
        ExpectItems(StarItems(), shown);
        // Dropping the singletons while keeping the store stands for the restart. The same items
        // can come back only if the draw was saved, and the model has to be fetched anew
        // afterwards, which is why no reference to it is held across the loop.
        SingletonRegistry::ResetAll();
        ExpectItems(StarItems(), shown);
        StarChestModel::Instance().SetOpened();
    }
    EXPECT_EQ(bonuses.size(), 2u) << "both bonus boosters come up";

    // A damaged draw is not paid as it stands: the chest draws again within the rules.
    StarItems();
    // The call before this makes the current chest draw, so there is a saved draw to damage. The
    // suffix 1 picks the middle card, and 99 is neither of the two bonuses allowed there.
    engine::Prefs::Get().SetInt(std::string(StarChestModel::kDrawnKindKey) + "1", 99);
    const Items redrawn = StarItems();
    EXPECT_TRUE(redrawn.kinds[1] == G::Wild || redrawn.kinds[1] == G::Fireworks);
    EXPECT_GT(coinCounts.size(), 10u) << "the coin counts are drawn, not fixed";
}

TEST_F(ChestModelsTest, LevelChestsWrapThroughTheirFortyThreeRows) {
    struct Case {
        int chest;
        Items items;
    };
    // Chest n reads row n % 43. Chest 43 therefore lands on row 0, whose third card is a booster
    // instead of coins, and chest 44 repeats chest 1.
    const Case cases[] = {
        {1, {{G::Coins, G::Wild, G::Coins}, {60, 1, 30}}},
        {5, {{G::Coins, G::Wild, G::Coins}, {80, 1, 35}}},     // level 57, the quest's chest
        {9, {{G::Coins, G::Add5Cards, G::Coins}, {80, 1, 25}}},
        {42, {{G::Coins, G::Wild, G::Coins}, {80, 1, 35}}},
        {43, {{G::Coins, G::Turnover, G::Wild}, {80, 1, 1}}},  // level 430: row 0
        {44, {{G::Coins, G::Wild, G::Coins}, {60, 1, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chest " + std::to_string(c.chest));
        ExpectItems(LevelItems(c.chest), c.items);
    }
    // The chest number is the level divided by ten with the rest dropped, so 57 gives 5.
    EXPECT_EQ(LevelChestModel::ChestOfLevel(57), 5);
    EXPECT_EQ(LevelChestModel::ChestOfLevel(430), 43);
}

TEST_F(ChestModelsTest, ALevelChestIsOpenedForGoodUnderItsOwnNumber) {
    LevelChestModel& model = LevelChestModel::Instance();
    int opened = 0;
    auto sub = model.actionChestOpened.Subscribe([&] { ++opened; });
    model.SetOpened(3);
    EXPECT_TRUE(model.IsOpened(3));
    EXPECT_FALSE(model.IsOpened(4));
    // The key is written out in full because a changed name would leave chests already opened in a
    // player's store looking unopened.
    EXPECT_EQ(engine::Prefs::Get().GetInt("level_chest_opened_3"), 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(ChestModelsTest, TheTargetLevelIsTheNextMultipleOfTenAbove) {
    // The target is strictly above the level: 17 gives 20, but 20 itself gives 30. The formula
    // (level / 10 + 1) * 10 fits each of these pairs.
    for (auto [level, target] : {std::pair{10, 20}, {17, 20}, {20, 30}, {25, 30}, {1, 10}})
        EXPECT_EQ(LevelChestModel::TargetLevel(level), target) << "level " << level;
}

} // namespace
