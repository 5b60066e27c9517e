/*
 * Checks how CollectibleModel creates, stores, levels and selects workers, which are addressed by
 * kind plus either a slot or a colour and index. A test usually writes a record with Stored or
 * lets InitOnce create it, calls the model, then reads the worker back through At. ForgetCache
 * comes before a read that has to prove what reached the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/mall/management/CollectibleModel.h"
#include "support/GameFixture.h"

namespace {

using CM = CollectibleModel;

class CollectibleTest : public qvtest::GameFixture {
protected:
    // Dereferences the result without a check, so use it only for a slot whose record exists by
    // then.
    static Worker At(int type, int slot) { return *CM::GetWorkerAt(type, slot); }
    // A worker written at a level with some fragments collected, as an earlier session left it.
    static void Stored(int type, int slot, int level, int current) {
        // Starts from the model's own generated record, then overwrites the progress fields. The
        // two tables are keyed differently: fragment costs by colour, multipliers by slot. Level 0
        // keeps the generated multiplier.
        Worker w = CM::GenerateWorkerLevelOne(type, CM::GetColor(slot), CM::GetIndex(slot));
        w.level = level;
        w.currentFragmentCount = current;
        w.totalFragmentCount = CM::workerLevelUpFragments[w.color][level];
        if (level > 0) w.times = CM::workerTimes[slot][level];
        CM::WorkManSerialize(w, type, w.color, w.index);
    }
};

TEST_F(CollectibleTest, FirstRunOwnsSlotZeroOfEachKindAndTagsTheRestNew) {
    CM::InitOnce();
    for (int type = 0; type < CM::kKinds; ++type) {
        for (int slot = 0; slot < CM::kSlots; ++slot) {
            SCOPED_TRACE("kind " + std::to_string(type) + " slot " + std::to_string(slot));
            ASSERT_TRUE(engine::Files::Exists(CM::FileName(type, CM::GetColor(slot), CM::GetIndex(slot))));
            const Worker w = At(type, slot);
            EXPECT_EQ(w.level, slot == 0 ? 1 : 0);
            EXPECT_EQ(w.isNew, slot != 0);
            EXPECT_EQ(w.totalFragmentCount, slot == 0 ? 5 : 1);
        }
        EXPECT_FLOAT_EQ(CM::ActiveTimes(type), 1.0f);
    }
    EXPECT_TRUE(engine::Files::Exists("currentExpeditionItem_1_2_0"));
}

TEST_F(CollectibleTest, FirstRunAgainKeepsWhatWasCollected) {
    // The records must be on disk before InitOnce, which has to tell a played kind from one that
    // still needs its first worker.
    Stored(2, 0, 3, 7);
    Stored(1, 5, 2, 4);
    CM::InitOnce();
    CM::ForgetCache();
    EXPECT_EQ(At(2, 0).level, 3);
    EXPECT_EQ(At(2, 0).currentFragmentCount, 7);
    EXPECT_EQ(At(1, 5).level, 2);
    EXPECT_EQ(At(1, 5).currentFragmentCount, 4);
    EXPECT_EQ(At(0, 0).level, 1) << "kinds not played yet still get their first worker";
    // A run interrupted after writing slot 0 at level 0 is completed, not repeated.
    Stored(0, 0, 0, 0);
    CM::InitOnce();
    // The second call must find slot 0 already at level 1 and leave it there.
    CM::InitOnce();
    EXPECT_EQ(At(0, 0).level, 1);
    EXPECT_EQ(At(0, 0).currentFragmentCount, 0);
}

TEST_F(CollectibleTest, FragmentGrantsRaiseLevelsAndKeepTheSurplus) {
    struct Case {
        const char* name;
        int slot, level, current, count;
        int wantLevel, wantCurrent, wantTotal;
        float wantTimes;
    };
    // Each level reached uses up its cost and the rest carries over. Common slot 0 at level 1 with
    // 14 fragments pays 5 and reaches level 2 with 9, pays 8 and reaches level 3 with 1. At the
    // last level the surplus stays, even above the total: legendary 1 + 40 = 41 pays 5 and keeps
    // 36 against a total of 7.
    const Case cases[] = {
        {"first rare fragment", 4, 0, 0, 1, 1, 0, 3, 1.5f},
        {"common climbs two levels", 0, 1, 0, 14, 3, 1, 18, 1.7f},
        {"short of the next level", 2, 2, 3, 4, 2, 7, 8, 1.5f},
        {"epic 1 ends at level 7", 8, 7, 0, 500, 7, 500, 30, 5.4f},
        {"legendary ends at level 4", 9, 3, 1, 40, 4, 36, 7, 5.4f},
        {"common ends at level 11", 3, 10, 0, 2000, 11, 1500, 750, 4.2f},
        {"no fragments", 5, 2, 1, 0, 2, 1, 5, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        Stored(1, c.slot, c.level, c.current);
        const std::optional<Worker> w = CM::WorkerAddFragment(1, CM::GetColor(c.slot), CM::GetIndex(c.slot), c.count);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->level, c.wantLevel);
        EXPECT_EQ(w->currentFragmentCount, c.wantCurrent);
        EXPECT_EQ(w->totalFragmentCount, c.wantTotal);
        EXPECT_FLOAT_EQ(w->times, c.wantTimes);
        // True in every row: the slot is not 0, or, for slot 0, the level rises.
        EXPECT_EQ(w->isNew, c.wantLevel > c.level || c.slot != 0);
        CM::ForgetCache();
        EXPECT_EQ(At(1, c.slot).currentFragmentCount, c.wantCurrent) << "written through";
    }
}

TEST_F(CollectibleTest, GrantToAMissingWorkerSpendsOneFragmentOnTheRecord) {
    // Creating the record uses one fragment and the first level costs another, so a grant of 1
    // leaves level 0 and a grant of 2 reaches level 1.
    EXPECT_EQ(CM::WorkerAddFragment(0, 2, 1, 1)->level, 0);
    EXPECT_EQ(CM::WorkerAddFragment(0, 3, 0, 2)->level, 1);
    // Kinds 3 and -1 are out of range, and colours 1 and 3 have no such index. A refused grant
    // must not leave a file behind either.
    for (const auto& [type, color, index] : std::vector<std::tuple<int, int, int>>{{3, 0, 0}, {0, 1, 3}, {0, 3, 1}, {-1, 0, 0}}) {
        EXPECT_FALSE(CM::WorkerAddFragment(type, color, index, 5));
    }
    EXPECT_FALSE(engine::Files::Exists(CM::FileName(0, 1, 3)));
}

TEST_F(CollectibleTest, ActiveWorkerIsOnlyEverAnOwnedOne) {
    CM::InitOnce();
    EXPECT_FALSE(CM::SetActive(0, 4)) << "not owned";
    EXPECT_FALSE(CM::SetActive(0, 10));
    EXPECT_FALSE(CM::SetActive(0, -1));
    EXPECT_EQ(CM::GetActive(0), 0);
    // Colour 1, index 0 is slot 4. One fragment takes it to level 1 and the other three pay for
    // level 2, hence the multiplier 2.1 and not the 1.5 of level 1.
    CM::WorkerAddFragment(0, 1, 0, 4);
    ASSERT_TRUE(CM::SetActive(0, 4));
    EXPECT_EQ(engine::Prefs::Get().GetInt("active_charactor_0"), 4);
    EXPECT_EQ(CM::GetActive(0), 4);
    EXPECT_FLOAT_EQ(CM::ActiveTimes(0), 2.1f);

    // Its file goes: the station counts x1 and shows the first look.
    engine::Files::Delete(CM::FileName(0, 1, 0));
    CM::ForgetCache();
    EXPECT_EQ(CM::GetActive(0), 0);
    EXPECT_FLOAT_EQ(CM::ActiveTimes(0), 1.0f);
}

TEST_F(CollectibleTest, UnreadableWorkerFileIsKeptAsideAndReplaced) {
    const std::string name = CM::FileName(1, 0, 0);
    for (const std::string& bytes : {std::string("not a record"), std::string()}) {
        FreshProcess();
        engine::Files::WriteAtomic(name, bytes);
        // This read comes before InitOnce on purpose: it has to report the bad file and give no
        // worker, after which InitOnce can write a new level 1 record.
        EXPECT_FALSE(CM::GetWorker(1, 0, 0));
        EXPECT_TRUE(Logged("currentExpeditionItem_1_0_0"));
        CM::InitOnce();
        EXPECT_EQ(At(1, 0).level, 1);
    }
}

} // namespace
