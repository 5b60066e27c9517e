// The first run killed at every step of every write it makes (a temporary
// record file made, filled, synced, renamed; a preference transaction begun,
// each row, the commit), then started again: the game always ends up where a
// first run that was never interrupted ends.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <string>

#include "GameInChild.h"
#include "SavedState.h"
#include "engine/core/Log.h"
#include "engine/io/WriteProbe.h"
#include "support/TempDir.h"

namespace {

using qvtest::SavedState;

int g_killAt = 0;
std::atomic<int> g_steps = 0; // the writer thread counts its steps too

void KillAtStep(const char* step) {
    if (++g_steps != g_killAt) return;
    engine::Log::Info(std::string("killed at: ") + step);
    ::raise(SIGKILL);
}

// The game on `dir`; killed at its killAt-th write step when that is not 0.
qvtest::ChildEnd StartGame(const std::filesystem::path& dir, int killAt) {
    qvtest::ChildGame game;
    game.dataDir = dir;
    game.frames = 10;
    game.before = [killAt] {
        g_killAt = killAt;
        engine::WriteProbe::SetHook(&KillAtStep);
    };
    return qvtest::RunGameInChild(game);
}

TEST(FirstRunKilled, AtAnyWriteStepTheNextStartEndsWhereACleanFirstRunDoes) {
    qvtest::TempDir clean;
    const qvtest::ChildEnd first = StartGame(clean.path(), 0);
    ASSERT_TRUE(first.exited && first.code == 0) << first.log;
    const SavedState reference = SavedState::Of(clean.path());
    ASSERT_EQ(reference.prefs.count("has_run"), 1u) << reference;
    ASSERT_EQ(reference.files.size(), 3u) << reference;

    int step = 1;
    for (;; ++step) {
        qvtest::TempDir dir;
        const qvtest::ChildEnd killed = StartGame(dir.path(), step);
        if (killed.exited) break; // the whole run has fewer steps
        ASSERT_EQ(killed.signal, SIGKILL) << killed.log;
        const std::string where = killed.log.substr(killed.log.rfind("killed at: "));
        SCOPED_TRACE("step " + std::to_string(step) + ", " + where);
        const bool firstRunSaved = SavedState::PrefsOf(dir.path() / "prefs.db").count("has_run") > 0;

        const qvtest::ChildEnd next = StartGame(dir.path(), 0);
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        SavedState expected = reference;
        // A kill after the first run was saved leaves a player starting the game a second time.
        if (firstRunSaved) expected.prefs["start_times"] = "integer 2";
        EXPECT_EQ(SavedState::Of(dir.path()), expected) << next.log;
        ASSERT_LT(step, 2000) << "the run never ends";
    }
    EXPECT_GT(step, 12) << "a first run writes three record files and a transaction";
}

} // namespace
