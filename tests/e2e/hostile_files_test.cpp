// A saved game meets a hostile data folder or asset tree at its next start:
// the game runs to the end of its frames and nothing that was saved is lost.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "GameInChild.h"
#include "SavedState.h"
#include "engine/platform/AssetPaths.h"
#include "support/TempDir.h"
#include "game/app/DataUtil.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

namespace {

namespace fs = std::filesystem;
using qvtest::SavedState;

bool Sql(const fs::path& db, const char* sql) {
    sqlite3* h = nullptr;
    bool ok = sqlite3_open(db.c_str(), &h) == SQLITE_OK && sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return ok;
}

void GiveToPlayer(const fs::path& dir) {
    if (::geteuid() != 0) return;
    const passwd* pw = ::getpwnam("nobody");
    ASSERT_NE(pw, nullptr);
    ASSERT_EQ(::chown(dir.c_str(), pw->pw_uid, pw->pw_gid), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir))
        ASSERT_EQ(::lchown(e.path().c_str(), pw->pw_uid, pw->pw_gid), 0);
}

// Another process that takes the preference file's write lock with a write of its own and
// commits when told to (or when the test lets go of it).
class LockHolder {
public:
    explicit LockHolder(const fs::path& db) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3* h = nullptr;
            const bool held = sqlite3_open(db.c_str(), &h) == SQLITE_OK &&
                              sqlite3_exec(h, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other_process', 1);", nullptr,
                                           nullptr, nullptr) == SQLITE_OK;
            const char ok = held ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            char go;
            (void)!::read(release[0], &go, 1);
            const bool committed = held && sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(h);
            ::_exit(committed ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char ok = 'n';
        pollfd p{ready[0], POLLIN, 0};
        if (::poll(&p, 1, 30000) == 1 && ::read(ready[0], &ok, 1) == 1) m_held = ok == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (m_pid > 0) {
            EXPECT_TRUE(Release());
        }
    }
    bool Held() const { return m_held; }
    // True when the holder committed its write.
    bool Release() {
        if (m_pid <= 0) return false;
        (void)!::write(m_release, "g", 1);
        ::close(m_release);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_held = false;
};

void ReadRosters() {
    StoreManagerModel::Instance();
    ElevatorManagerModel::Instance();
    WarehouseManagerModel::Instance();
}

// The second start, with one hostile thing in its way.
struct Hostility {
    const char* name;
    // Done to the saved folder (and the test's asset overlay) before the start.
    void (*arrange)(const fs::path& data, const fs::path& assets);
    // In the game's process before it starts.
    void (*before)(const fs::path& assets);
    // In the running game, as its screens will when they open.
    void (*inGame)();
    int keptAside;        // unusable entries moved aside
    bool storeReplaced;   // the saved preferences were not ours to keep
    bool lockHeld;        // another process holds the preference file's write lock
};

const Hostility kHostile[] = {
    {"RecordFileIsANamedPipe",
     [](const fs::path& data, const fs::path&) {
         ASSERT_EQ(::mkfifo((data / "warehouse_manager_list_unsued_0_0_0").c_str(), 0600), 0);
     },
     nullptr, ReadRosters, 1, false, false},
    {"RecordFileLinksToDevZero",
     [](const fs::path& data, const fs::path&) {
         fs::create_symlink("/dev/zero", data / "store_manager_list_unsued_0_0_0");
     },
     nullptr, ReadRosters, 1, false, false},
    {"PackagedAssetIsAFolder",
     [](const fs::path&, const fs::path& assets) { fs::create_directories(assets / "DataEn" / "elevator.bytes" / "x"); },
     [](const fs::path& assets) {
         auto roots = engine::AssetPaths::DefaultRoots();
         roots.insert(roots.begin(), assets.string());
         engine::AssetPaths::SetRoots(roots);
     },
     [] { DataUtil::GetElevatorData(); }, 0, false, false},
    {"PrefsFileIsReadOnly",
     [](const fs::path& data, const fs::path&) {
         ASSERT_EQ(::chmod((data / "prefs.db").c_str(), 0444), 0);
         GiveToPlayer(data);
     },
     [](const fs::path&) {
         if (!qvtest::DropToPlayer()) ::_exit(90);
     },
     nullptr, 1, false, false},
    {"PrefsTableOfAnotherShape",
     [](const fs::path& data, const fs::path&) {
         fs::remove(data / "prefs.db");
         ASSERT_TRUE(Sql(data / "prefs.db", "CREATE TABLE prefs(id INTEGER PRIMARY KEY, name TEXT, score REAL);"
                                            "INSERT INTO prefs VALUES(1, 'someone else', 2.5);"));
     },
     nullptr, nullptr, 1, true, false},
    {"PrefsWriteLockHeldByAnotherProcess", nullptr, nullptr, nullptr, 0, false, true},
};

class HostileFiles : public testing::TestWithParam<Hostility> {};

TEST_P(HostileFiles, TheGameRunsAndKeepsWhatWasSaved) {
    const Hostility& h = GetParam();
    qvtest::TempDir dir;
    const fs::path data = dir.path() / "data", assets = dir.path() / "assets";
    fs::create_directories(assets);
    // Long enough to reach the home view, so both runs write the same keys.
    const qvtest::ChildEnd saving = qvtest::RunGameInChild({data, 120, {}, {}, {}, {}});
    ASSERT_TRUE(saving.exited && saving.code == 0) << saving.log;
    const SavedState saved = SavedState::Of(data);
    ASSERT_EQ(saved.prefs.count("has_run"), 1u) << saved;

    if (h.arrange) h.arrange(data, assets);
    std::optional<LockHolder> other;
    if (h.lockHeld) {
        other.emplace(data / "prefs.db");
        ASSERT_TRUE(other->Held());
    }
    int lockReports = 0;
    qvtest::ChildGame game{data, 120, nullptr, nullptr, h.inGame, {}};
    if (h.before) game.before = [b = h.before, assets] { b(assets); };
    game.onLine = [&](const std::string& line) {
        if (line.find("cannot save preferences yet") == std::string::npos) return;
        // The other process lets go while the game runs.
        if (++lockReports == 1 && other) {
            EXPECT_TRUE(other->Release());
        }
    };
    const qvtest::ChildEnd run = qvtest::RunGameInChild(game);
    ASSERT_FALSE(run.timedOut) << run.log;
    ASSERT_TRUE(run.exited && run.code == 0) << run.log;
    EXPECT_NE(run.log.find("first frame presented"), std::string::npos) << run.log;

    const SavedState after = SavedState::Of(data);
    SavedState expected = saved;
    // This start and its visit of the home view were counted and saved too, unless the game
    // began anew on a store not its own.
    if (!h.storeReplaced) {
        expected.prefs["start_times"] = "integer 2";
        expected.prefs["enter_map_times"] = "integer 2";
    }
    if (h.lockHeld) expected.prefs["other_process"] = "integer 1";
    // A store begun anew starts its first quest when this run's home view first shows it.
    const std::string questStart = "current_quest_start_time0";
    if (h.storeReplaced && after.prefs.count(questStart)) expected.prefs[questStart] = after.prefs.at(questStart);
    EXPECT_EQ(after.prefs, expected.prefs) << run.log;
    int aside = 0;
    for (const auto& [name, content] : after.files) {
        if (name.find(".corrupt-") != std::string::npos) {
            aside += name.ends_with("-wal") ? 0 : 1;
            continue;
        }
        EXPECT_EQ(saved.files.count(name), 1u) << name << " was not there before";
    }
    for (const auto& [name, content] : saved.files) EXPECT_EQ(after.files.count(name) ? after.files.at(name) : "gone", content) << name;
    EXPECT_EQ(aside, h.keptAside) << after;
    if (h.lockHeld) {
        EXPECT_EQ(lockReports, 1) << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, HostileFiles, testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
