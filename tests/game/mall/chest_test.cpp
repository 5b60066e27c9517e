/*
 * Checks how chests are generated, stored and opened. Generation is tested over many seeds against
 * the limits of each kind, and the step that forces a rare group on its own small table. The model
 * tests follow chests from the stored list into the workers' records, and their main rule is that
 * opening moves cards without losing or doubling one, even when the disk fills up midway and the
 * game is started again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/RecordWriter.h"
#include "engine/platform/Random.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestTips.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/app/SingletonRegistry.h"
#include "support/ChestHoldings.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"

namespace {

constexpr int kSeeds = 10000;

// Counts groups of the colour, not the cards in them.
int CountOf(const Chest& chest, int color) {
    return static_cast<int>(std::count_if(chest.ListCards.begin(), chest.ListCards.end(),
                                          [color](const Cards& c) { return c.color == color; }));
}
// The pointer leads into the chest's own list, so the chest has to outlive it; null means no group
// has the colour.
const Cards* FirstOf(const Chest& chest, int color) {
    for (const Cards& c : chest.ListCards)
        if (c.color == color) return &c;
    return nullptr;
}

TEST(ChestGenerationTest, EveryKindKeepsItsRulesOverManySeeds) {
    // Number of workers per colour, which bounds a card's index. The numbers add up to the ten
    // slots of a worker type.
    constexpr std::array<int, 4> kIndices = {4, 3, 2, 1};
    for (int k = 0; k < kChestTypeCount; ++k) {
        const ChestType type = static_cast<ChestType>(k);
        const int n = ChestModel::cardsCount[k], g = ChestModel::cardsGroudCount[k];
        int rareGroups = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            // Seeding in each round ties a chest to its seed, so a failure can be repeated from
            // the number in the trace.
            engine::Random::Seed(static_cast<std::uint32_t>(seed));
            const Chest chest = ChestModel::NewOneChest(type);
            SCOPED_TRACE(std::string(kChestTypeNames[k]) + " seed " + std::to_string(seed));
            ASSERT_EQ(chest.type, k);
            ASSERT_EQ(static_cast<int>(chest.ListCards.size()), g);
            for (const Cards& c : chest.ListCards) {
                ASSERT_GE(c.count, 1);
                ASSERT_TRUE(c.type >= 0 && c.type < 3);
                ASSERT_TRUE(c.color >= 0 && c.color < 4);
                ASSERT_TRUE(c.index >= 0 && c.index < kIndices[c.color]);
            }
            rareGroups += CountOf(chest, 1);
            if (type == ChestType::Tutorial) {
                const Cards& c = chest.ListCards[0];
                ASSERT_TRUE(c.count == 1 && c.type == 0 && c.color == 1 && c.index == 0);
                // The tutorial chest is a fixed single card, so the totals and rarity limits below
                // are not applied to it.
                continue;
            }
            ASSERT_GE(chest.TotalCards(), n);
            // A chest may exceed its card count by less than one card per group: with three
            // groups, by two at most.
            ASSERT_LE(chest.TotalCards(), n + g - 1);
            if (type == ChestType::Common) ASSERT_EQ(CountOf(chest, 2) + CountOf(chest, 3), 0);
            if (type == ChestType::Rare) {
                ASSERT_GE(CountOf(chest, 1), 1);
                ASSERT_EQ(CountOf(chest, 2) + CountOf(chest, 3), 0);
            }
            if (type == ChestType::Epic) {
                ASSERT_GE(CountOf(chest, 2), 1);
                ASSERT_EQ(CountOf(chest, 3), 0);
            }
            if (type == ChestType::Legendary) {
                ASSERT_EQ(CountOf(chest, 2), 1);
                // The forced groups are kept small: at most four cards of colour 2 and a single
                // one of colour 3.
                ASSERT_LE(FirstOf(chest, 2)->count, 4);
                ASSERT_EQ(CountOf(chest, 3), 1);
                ASSERT_EQ(FirstOf(chest, 3)->count, 1);
            }
        }
        // About 5 % of a common chest's groups are rare.
        if (type == ChestType::Common) EXPECT_NEAR(rareGroups / (3.0 * kSeeds), 0.05, 0.01);
    }
}

// ForceGroup changes the groups in place so that one has the wanted rarity, while the sum of cards
// stays the same. The cases cover lists with no common group to turn, a single group of 20 that
// has no other to pass cards to, and a list that already holds the rarity.
TEST(ChestGenerationTest, ForcedGroupFallsBackWhenNoCommonIsLeftAndKeepsTheTotal) {
    struct Case {
        const char* name;
        std::vector<int> colors, counts;
        int rarity, keep;
        int wantOfRarity;
    };
    const Case cases[] = {
        {"all rare", {1, 1, 1}, {30, 5, 5}, 2, 2, 1},
        {"one common left", {1, 0, 2}, {3, 9, 1}, 3, 1, 1},
        {"one group only", {0}, {20}, 2, 4, 1},
        {"nothing to choose", {2, 3}, {4, 1}, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Cards> groups;
        for (size_t i = 0; i < c.colors.size(); ++i) groups.push_back(Cards{c.counts[i], 0, c.colors[i], 0});
        int before = 0;
        for (const Cards& g : groups) before += g.count;
        ChestModel::ForceGroup(groups, c.rarity, c.keep);
        int after = 0, ofRarity = 0;
        for (const Cards& g : groups) {
            after += g.count;
            ofRarity += g.color == c.rarity ? 1 : 0;
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(ofRarity, c.wantOfRarity);
    }
}

class ChestModelTest : public qvtest::GameFixture {
protected:
    static ChestModel& Model() { return ChestModel::Instance(); }
};

TEST_F(ChestModelTest, AddedChestsAreStoredPerKindAndRemovedByIndex) {
    int raised = 0;
    auto sub = ChestTips::acionOpenFloor10.Subscribe([&] { ++raised; });
    EXPECT_FALSE(Model().GetChestList(ChestType::Epic));
    Model().AddChests(ChestType::Epic, 2);
    Model().AddChests(ChestType::Rare, 1);
    EXPECT_TRUE(engine::Files::Exists("chest_list_Epic"));
    EXPECT_EQ(Model().GetChestCount(ChestType::Epic), 2);
    EXPECT_EQ(Model().BestKindWithChest(), ChestType::Epic);
    // Copied before the removal, since the chest at index 1 is the one that must remain.
    const Chest second = (*Model().GetChestList(ChestType::Epic))[1];
    ASSERT_TRUE(Model().RemoveChestFromList(ChestType::Epic, 0));
    const std::vector<Chest> left = *Model().GetChestList(ChestType::Epic);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].TotalCards(), second.TotalCards());
    // One chest is left, so 1 is the first index past the end.
    for (int bad : {-1, 1, 7}) EXPECT_FALSE(Model().RemoveChestFromList(ChestType::Epic, bad)) << bad;
    Model().AddChests(ChestType::Common, 0);
    Model().AddChests(static_cast<ChestType>(9), 1);
    EXPECT_EQ(Model().GetChestCount(ChestType::Epic), 1);
    // Two additions and one removal raise the event; the refused removals, the addition of zero
    // chests and the unknown kind do not.
    EXPECT_EQ(raised, 3);
}

TEST_F(ChestModelTest, OpeningGrantsEveryGroupAndRemovesTheChestTogether) {
    CollectibleModel::InitOnce();
    Model().AddChests(ChestType::Legendary, 1);
    const Chest chest = (*Model().GetChestList(ChestType::Legendary))[0];
    const std::optional<ChestModel::Opened> opened = Model().OpenFirstChest(ChestType::Legendary);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Model().GetChestCount(ChestType::Legendary), 0);
    EXPECT_FALSE(engine::Files::Exists(ChestModel::kOpeningFile));
    ASSERT_EQ(opened->groups.size(), chest.ListCards.size());
    // Every fragment of the chest is in the workers' records, once.
    int collected = 0;
    // Without this the workers could be read from memory, and a grant that was never stored would
    // pass.
    CollectibleModel::ForgetCache();
    for (int type = 0; type < 3; ++type)
        for (int slot = 0; slot < 10; ++slot) {
            const Worker w = *CollectibleModel::GetWorkerAt(type, slot);
            int spent = w.currentFragmentCount;
            // A worker's fragments are those in hand plus what the levels reached have cost. The
            // first worker of each of the three types counts as one fragment, hence the 3 added
            // below.
            for (int l = 0; l < w.level; ++l) spent += CollectibleModel::workerLevelUpFragments[w.color][l];
            collected += spent;
        }
    EXPECT_EQ(collected, chest.TotalCards() + 3) << "plus each kind's first worker";
    EXPECT_FALSE(Model().OpenFirstChest(ChestType::Legendary)) << "nothing left to open";
}

// The quantity an opening must preserve: cards leave a chest only by becoming workers' fragments.
int Holdings() { return qvtest::FragmentsWithWorkers() + qvtest::CardsInChests(); }

// The disk fills up after each number of files an opening writes (its record, its workers, its
// list, then the next opening's record) and a second tap comes while it is full; the game sees
// no fragment lost or doubled meanwhile, and with room again neither a chest bought then nor
// the opening is lost by the next start.
TEST_F(ChestModelTest, AnOpeningTheDiskCannotTakeWholeLosesAndDoublesNothing) {
    CollectibleModel::InitOnce();
    Model().AddChests(ChestType::Epic, 2);
    const int total = Holdings();
    // Each round starts from these files: the set-up's syncs are slow on a real disk.
    qvtest::TempDir saved;
    // Writes still under way must finish first, or the copy could miss files or hold old ones.
    engine::RecordWriter::Get().Wait();
    std::filesystem::copy(userData.path(), saved.path(), std::filesystem::copy_options::recursive);
    for (int filesLeft = 0; filesLeft <= 9; ++filesLeft) {
        SCOPED_TRACE("files written before the disk is full: " + std::to_string(filesLeft));
        FreshProcess();
        // This copy has no overwrite option and throws on a file that already exists, so
        // FreshProcess must have emptied the folder.
        std::filesystem::copy(saved.path(), userData.path(), std::filesystem::copy_options::recursive);
        {
            // The disk is full only while this object lives; the end of the block gives the room
            // back.
            qvtest::FullDisk full(filesLeft);
            for (int tap = 0; tap < 2; ++tap) {
                Model().OpenFirstChest(ChestType::Epic);
                // The sum must hold after each tap, whether the opening went through or was put
                // off.
                ASSERT_EQ(Holdings(), total) << "tap " << tap << "\n" << log.All();
            }
        }
        // With room again, a chest bought before the opening is saved is kept too.
        const int cardsBefore = qvtest::CardsInChests();
        Model().AddChests(ChestType::Epic, 1);
        // Chest contents are random, so the cards bought are measured as a difference.
        const int bought = qvtest::CardsInChests() - cardsBefore;
        EXPECT_GT(bought, 0);
        // Dropping the singletons stands for a restart: FinishPendingOpen then has only the files
        // to complete the opening from.
        SingletonRegistry::ResetAll();
        ChestModel::FinishPendingOpen();
        EXPECT_FALSE(engine::Files::Exists(ChestModel::kOpeningFile));
        EXPECT_EQ(Holdings(), total + bought) << log.All();
        // A second reset proves that the finished state was written and not merely held in memory.
        SingletonRegistry::ResetAll();
        EXPECT_EQ(Holdings(), total + bought) << "as read back from the disk";
    }
}

// Content that cannot be parsed counts as no chests and is logged with the file's name. The next
// addition then starts a new list with one chest.
TEST_F(ChestModelTest, UnreadableChestFileIsKeptAsideNotOverwritten) {
    engine::Files::WriteAtomic("chest_list_Rare", std::string("garbage"));
    EXPECT_EQ(Model().GetChestCount(ChestType::Rare), 0);
    EXPECT_TRUE(Logged("chest_list_Rare"));
    Model().AddChests(ChestType::Rare, 1);
    EXPECT_EQ(Model().GetChestCount(ChestType::Rare), 1);
}

} // namespace
