// A run started without --data-dir: the game's own start keeps its progress in the player's
// folder, and a check screen, which writes sample progress, keeps out of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameInChild.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The error code makes a folder that does not exist read as empty, which the check on the player's
// folder needs when nothing has created it.
std::vector<fs::path> Entries(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
    return out;
}

// A named scene must leave the player's folder empty and make a single entry in the temporary one;
// the empty scene name stands for the game's own start and must do the reverse.
TEST(CheckScreenDataFolder, WithoutADataFolderOnlyTheGameWritesIntoThePlayers) {
    struct Case {
        const char* scene;
        bool playersFolder;
    };
    for (const Case c : {Case{"win_moves_wheel", false}, Case{"", true}}) {
        SCOPED_TRACE(*c.scene ? c.scene : "the game's start");
        qvtest::TempDir home, temp;
        qvtest::ChildGame game;
        game.scene = c.scene;
        // Both folders belong to this case alone, so neither run touches the real home. They are
        // captured by reference and must outlive the run.
        game.before = [&] {
            ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
            ::setenv("TMPDIR", temp.path().c_str(), 1);
        };
        const qvtest::ChildEnd end = qvtest::RunGameInChild(game);
        ASSERT_TRUE(end.exited && end.code == 0) << end.log;
        const fs::path players = home.path() / "qorvane";
        const std::vector<fs::path> scratch = Entries(temp.path());
        if (c.playersFolder) {
            EXPECT_TRUE(fs::exists(players / "prefs.db")) << end.log;
            EXPECT_TRUE(scratch.empty());
            continue;
        }
        EXPECT_TRUE(Entries(players).empty()) << "the player's folder is untouched\n" << end.log;
        // The count is asserted because the lines below index the first entry.
        ASSERT_EQ(scratch.size(), 1u) << end.log;
        EXPECT_TRUE(fs::exists(scratch[0] / "prefs.db")) << "the sample progress went there";
        EXPECT_NE(end.log.find(scratch[0].string()), std::string::npos) << "the log names it\n" << end.log;
    }
}

} // namespace
