// Managers hired, assigned and taken off their floors in a game that is killed at a random
// step of its writes, then started again: every manager hired is still there, once.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "GameInChild.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "support/TempDir.h"

namespace {

constexpr int kHires = 8;
constexpr int kSwaps = 12;

// Hires and swaps the first floor's manager; killed at the killAt-th write step (0: never).
void ChangeRoster() {
    StoreManagerModel& roster = StoreManagerModel::Instance();
    for (int i = 0; i < kHires; ++i) roster.NewStoreManager(1, "1K");
    for (int i = 0; i < kSwaps; ++i) {
        if (i % 3 == 2) {
            if (const auto m = roster.GetStoreManager(1)) roster.StoreMangagerUnassign(*m);
        } else if (const auto waiting = roster.GetUnuseStoreManager(0)) {
            roster.StoreMangagerAssign(*waiting, 1);
        }
    }
}

// The roster as the next start reads it: every id, and how many sit on floor 1.
void ReportRoster() {
    const StoreManagerModel& roster = StoreManagerModel::Instance();
    std::ostringstream out;
    out << "roster counter " << roster.GetCurrentStoreManagerIndex() << " ids";
    int onFloor = 0;
    for (const auto& list : {roster.InUse(), roster.Unused()})
        for (const auto& m : list) {
            out << " " << m->id;
            onFloor += m->assignedPos == 1;
        }
    out << " onfloor " << onFloor;
    engine::Log::Info(out.str());
}

qvtest::ChildEnd RunGame(const std::filesystem::path& dir, int killAt, void (*action)()) {
    return qvtest::RunGameKilledAtWriteStep(dir, 5, killAt, action);
}

TEST(RosterKilled, AtRandomWriteStepsNoManagerIsLostOrDoubled) {
    engine::Random::Seed(20);
    for (int round = 0; round < 20; ++round) {
        qvtest::TempDir dir;
        const qvtest::ChildEnd first = RunGame(dir.path(), 0, +[] {});
        ASSERT_TRUE(first.exited) << first.log;
        const int killAt = engine::Random::Range(1, 160);
        const qvtest::ChildEnd killed = RunGame(dir.path(), killAt, &ChangeRoster);
        const qvtest::ChildEnd next = RunGame(dir.path(), 0, &ReportRoster);
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        SCOPED_TRACE("killed at step " + std::to_string(killAt) + (killed.exited ? " (ran to the end)" : ""));

        const size_t at = next.log.find("roster counter ");
        ASSERT_NE(at, std::string::npos) << next.log;
        std::istringstream in(next.log.substr(at + 15));
        int counter = 0;
        std::string word;
        in >> counter >> word;
        std::multiset<int> ids;
        while (in >> word && word != "onfloor") ids.insert(std::stoi(word));
        int onFloor = 0;
        in >> onFloor;
        // The first run's manager of floor 0 and every hire that reached its file, each once,
        // with no gaps: a manager is never lost between the lists.
        for (const int id : ids) EXPECT_EQ(ids.count(id), 1u) << "id " << id;
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(*ids.rbegin() + 1, static_cast<int>(ids.size()));
        EXPECT_GE(counter, static_cast<int>(ids.size()));
        EXPECT_LE(onFloor, 1);
    }
}

} // namespace
