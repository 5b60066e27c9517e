// Chest openings and the workers' first-run set-up in a game killed at a random step of its
// writes, then started again: every fragment of the chests is with a worker or still in a
// chest, once, and the set-up ends where an uninterrupted one does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameInChild.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/CollectibleModel.h"
#include "support/ChestHoldings.h"
#include "support/TempDir.h"

namespace {

using CM = CollectibleModel;

qvtest::ChildEnd RunGame(const std::filesystem::path& dir, int killAt, void (*action)()) {
    return qvtest::RunGameKilledAtWriteStep(dir, 3, killAt, action);
}

void Report() {
    std::ostringstream out;
    out << "fragments " << qvtest::FragmentsWithWorkers() << " cards " << qvtest::CardsInChests();
    engine::Log::Info(out.str());
}

std::pair<int, int> Reported(const std::string& log) {
    const size_t at = log.rfind("fragments ");
    if (at == std::string::npos) return {-1, -1};
    std::istringstream in(log.substr(at));
    std::string word;
    int fragments = -1, cards = -1;
    in >> word >> fragments >> word >> cards;
    return {fragments, cards};
}

TEST(ChestOpeningKilled, AtRandomWriteStepsNoFragmentIsLostOrDoubled) {
    engine::Random::Seed(31);
    for (int round = 0; round < 12; ++round) {
        qvtest::TempDir dir;
        const qvtest::ChildEnd first = RunGame(dir.path(), 0, +[] {
            CM::InitOnce();
            ChestModel::Instance().AddChests(ChestType::Epic, 2);
            ChestModel::Instance().AddChests(ChestType::Rare, 1);
            Report();
        });
        ASSERT_TRUE(first.exited) << first.log;
        const auto [before, cards] = Reported(first.log);
        ASSERT_EQ(before, 3) << first.log;
        const int killAt = engine::Random::Range(1, 140);
        const qvtest::ChildEnd killed = RunGame(dir.path(), killAt, +[] {
            for (ChestType kind : {ChestType::Epic, ChestType::Rare, ChestType::Epic}) ChestModel::Instance().OpenFirstChest(kind);
        });
        // What the next start does before anything else reads the chests.
        const qvtest::ChildEnd next = RunGame(dir.path(), 0, +[] {
            ChestModel::FinishPendingOpen();
            Report();
        });
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        SCOPED_TRACE("killed at step " + std::to_string(killAt) + (killed.exited ? " (ran to the end)" : ""));
        const auto [fragments, left] = Reported(next.log);
        EXPECT_EQ(fragments - before + left, cards) << next.log;
    }
}

TEST(FirstRunSetUpKilled, AtRandomWriteStepsTheWorkersEndAsAfterAWholeSetUp) {
    engine::Random::Seed(32);
    for (int round = 0; round < 10; ++round) {
        qvtest::TempDir dir;
        // Fragments a worker had before the set-up ran (again) must survive it.
        const qvtest::ChildEnd earlier = RunGame(dir.path(), 0, +[] { CM::WorkerAddFragment(1, 1, 2, 4); });
        ASSERT_TRUE(earlier.exited) << earlier.log;
        const int killAt = engine::Random::Range(1, 130);
        RunGame(dir.path(), killAt, +[] { CM::InitOnce(); });
        const qvtest::ChildEnd next = RunGame(dir.path(), 0, +[] {
            CM::InitOnce();
            std::ostringstream out;
            out << "workers";
            for (int type = 0; type < CM::kKinds; ++type)
                for (int slot = 0; slot < CM::kSlots; ++slot) {
                    const std::optional<Worker> w = CM::GetWorkerAt(type, slot);
                    out << " " << (w ? w->level * 100 + w->currentFragmentCount : -1);
                }
            engine::Log::Info(out.str());
        });
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        const size_t at = next.log.rfind("workers");
        ASSERT_NE(at, std::string::npos) << next.log;
        std::istringstream in(next.log.substr(at + 7));
        for (int type = 0; type < CM::kKinds; ++type)
            for (int slot = 0; slot < CM::kSlots; ++slot) {
                int value = 0;
                in >> value;
                // Slot 0 owned with nothing over; the rare worker kept its grant: 4, one spent on
                // its record, one on level 1, two collected.
                const int expected = slot == 0 ? 100 : (type == 1 && slot == 6 ? 102 : 0);
                EXPECT_EQ(value, expected) << "kind " << type << " slot " << slot;
            }
    }
}

} // namespace
