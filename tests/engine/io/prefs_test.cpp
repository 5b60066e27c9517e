/*
 * Runs the same scripted steps through the in-memory and the SQLite preference stores and compares
 * their answers, then tests what concerns the file: when changes reach it, and what happens when
 * it is locked, full or damaged. Changes gather in the SQLite store and are saved at a frame end,
 * a pause, a flush or on closing. Tests therefore tick the global engine, or close the store, and
 * open another SqlitePrefs on the same path to see what was really saved.
 */
#include <climits>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefs.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"

using engine::IPrefs;
using engine::MemoryPrefs;
using engine::SqlitePrefs;
using qvtest::TempDir;

namespace {

// One scripted call on a store. Only SetInt uses i and only SetString uses s; the helpers below
// fill the unused fields with zero or empty values.
struct Step {
    enum Kind { SetInt, SetString, Delete, DeleteAll } kind;
    std::string key;
    int i;
    std::string s;
};

Step SetI(std::string key, int v) { return {Step::SetInt, std::move(key), v, {}}; }
Step SetS(std::string key, std::string v) { return {Step::SetString, std::move(key), 0, std::move(v)}; }
Step Del(std::string key) { return {Step::Delete, std::move(key), 0, {}}; }
Step DelAll() { return {Step::DeleteAll, {}, 0, {}}; }

// What the store answers for a key: GetInt(key, -7) and GetString(key, "def").
struct Expect {
    std::string key;
    // Tells a missing key from one holding the other type: after SetString("a", "hello") this is
    // true although GetInt answers with its fallback, -7.
    bool has;
    int asInt;
    std::string asString;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Expect> expect;
};

// Must stay above kCases, which copies it: globals in one file are initialised in the order they
// are written.
const std::string kLong(5000, 'x');

// The name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores. Keys not listed under the expectations are not checked.
const Case kCases[] = {
    {"Unset", {}, {{"a", false, -7, "def"}}},
    {"Int", {SetI("a", 5)}, {{"a", true, 5, "def"}}},
    {"String", {SetS("a", "hello")}, {{"a", true, -7, "hello"}}},
    {"StringReplacesInt", {SetI("a", 5), SetS("a", "x")}, {{"a", true, -7, "x"}}},
    {"IntReplacesString", {SetS("a", "x"), SetI("a", 3)}, {{"a", true, 3, "def"}}},
    {"Overwrite", {SetI("a", 1), SetI("a", 2)}, {{"a", true, 2, "def"}}},
    {"EmptyStringIsAValue", {SetS("a", "")}, {{"a", true, -7, ""}}},
    {"Extremes",
     {SetI("min", INT_MIN), SetI("max", INT_MAX), SetI("zero", 0)},
     {{"min", true, INT_MIN, "def"}, {"max", true, INT_MAX, "def"}, {"zero", true, 0, "def"}}},
    {"OddKeysAndText",
     {SetS("", "empty key"),
      SetS("ключ ✓", "значение\n\"quoted\"' ; DROP TABLE prefs;"),
      SetS("long", kLong)},
     {{"", true, -7, "empty key"},
      {"ключ ✓", true, -7, "значение\n\"quoted\"' ; DROP TABLE prefs;"},
      {"long", true, -7, kLong}}},
    {"DeleteKey",
     {SetI("a", 1), SetI("b", 2), Del("a")},
     {{"a", false, -7, "def"}, {"b", true, 2, "def"}}},
    {"DeleteMissingKey", {SetI("b", 2), Del("zz")}, {{"b", true, 2, "def"}, {"zz", false, -7, "def"}}},
    {"SetAfterDelete", {SetI("a", 1), Del("a"), SetI("a", 9)}, {{"a", true, 9, "def"}}},
    {"DeleteAll",
     {SetI("a", 1), SetS("b", "x"), DelAll()},
     {{"a", false, -7, "def"}, {"b", false, -7, "def"}}},
    {"SetAfterDeleteAll",
     {SetI("a", 1), SetI("b", 1), DelAll(), SetI("b", 4)},
     {{"a", false, -7, "def"}, {"b", true, 4, "def"}}},
};

void Apply(IPrefs& p, const Step& s) {
    switch (s.kind) {
    case Step::SetInt: p.SetInt(s.key, s.i); break;
    case Step::SetString: p.SetString(s.key, s.s); break;
    case Step::Delete: p.DeleteKey(s.key); break;
    case Step::DeleteAll: p.DeleteAll(); break;
    }
}

// The fallbacks -7 and "def" are values no case stores, so getting one back proves that the store
// had nothing of that type under the key.
void Check(const IPrefs& p, const Case& c) {
    for (const Expect& e : c.expect) {
        SCOPED_TRACE("key \"" + e.key + "\"");
        EXPECT_EQ(p.HasKey(e.key), e.has);
        EXPECT_EQ(p.GetInt(e.key, -7), e.asInt);
        EXPECT_EQ(p.GetString(e.key, "def"), e.asString);
    }
}

// Each case against each store, and for the file store also as a new
// process would find it: after one frame for all steps, or a frame per step.
enum class Store { Memory, SqliteLive, SqliteReopenedOneFrame, SqliteReopenedFramePerStep };

class PrefsSemantics : public testing::TestWithParam<std::tuple<Store, Case>> {
protected:
    TempDir dir;
};

TEST_P(PrefsSemantics, AnswersAsAPhoneStoreWould) {
    const auto& [store, c] = GetParam();
    if (store == Store::Memory) {
        MemoryPrefs p;
        for (const Step& s : c.steps) Apply(p, s);
        Check(p, c);
        return;
    }
    const auto file = dir / "prefs.db";
    {
        // The block closes this store before the file is opened again below, so the second store
        // can answer only from what was saved.
        SqlitePrefs p(file);
        ASSERT_TRUE(p.Persistent());
        for (const Step& s : c.steps) {
            Apply(p, s);
            // Ending a frame per step makes later steps meet saved data: in SetAfterDelete the
            // delete then has to remove a key that is already in the file, instead of one still
            // waiting in the same frame.
            if (store == Store::SqliteReopenedFramePerStep) p.EndFrame();
        }
        if (store == Store::SqliteLive) {
            Check(p, c);
            return;
        }
        p.EndFrame();
    }
    SqlitePrefs reopened(file);
    Check(reopened, c);
}

std::string CaseName(const testing::TestParamInfo<PrefsSemantics::ParamType>& info) {
    // Indexed by the numeric value of Store, so the order here must follow the enum. The Int case
    // on the live file store is named "SqliteLive_Int".
    static const char* const kStores[] = {"Memory", "SqliteLive", "SqliteOneFrame", "SqliteFramePerStep"};
    return std::string(kStores[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

// Combine pairs each of the 4 stores with each of the 14 cases, which makes 56 tests.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsSemantics,
                         testing::Combine(testing::Values(Store::Memory, Store::SqliteLive,
                                                          Store::SqliteReopenedOneFrame,
                                                          Store::SqliteReopenedFramePerStep),
                                          testing::ValuesIn(kCases)),
                         CaseName);

// The stores get their ticks and pauses from the one global engine, so it is reset around each
// test. Stores local to a test body are gone before TearDown runs.
class SqlitePrefsTest : public testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::filesystem::path file = dir / "prefs.db";
};

TEST_F(SqlitePrefsTest, WritesReachTheFileTogetherWhenTheFrameEnds) {
    SqlitePrefs writer(file);
    writer.SetInt("coins", 10);
    writer.SetString("name", "ann");
    EXPECT_EQ(writer.GetInt("coins"), 10); // visible at once to this process

    // A second store reads the file, not the writer's memory, so before the tick it must not see
    // the key. The temporary closes again at the end of the statement.
    EXPECT_FALSE(SqlitePrefs(file).HasKey("coins"));
    engine::Engine::Get().Tick(1.0f / 60);
    SqlitePrefs other(file);
    EXPECT_EQ(other.GetInt("coins"), 10);
    EXPECT_EQ(other.GetString("name"), "ann");
    EXPECT_EQ(writer.PendingChanges(), 0u);
}

// Held commits (a window's frames before its first picture) wait for the
// first frame end after the release; a pause saves them even while held.
TEST_F(SqlitePrefsTest, HeldCommitsWaitForTheReleaseOrAPause) {
    SqlitePrefs writer(file);
    writer.HoldCommits(true);
    writer.SetInt("start_times", 1);
    engine::Engine::Get().Tick(1.0f / 60);
    EXPECT_EQ(writer.GetInt("start_times"), 1);
    EXPECT_FALSE(SqlitePrefs(file).HasKey("start_times"));
    writer.SetInt("coins", 5);
    engine::Engine::Get().Tick(1.0f / 60);
    // Two different keys, start_times and coins, have been waiting since the hold began.
    EXPECT_EQ(writer.PendingChanges(), 2u);
    writer.HoldCommits(false);
    engine::Engine::Get().Tick(1.0f / 60);
    EXPECT_EQ(SqlitePrefs(file).GetInt("start_times"), 1);
    EXPECT_EQ(SqlitePrefs(file).GetInt("coins"), 5);

    writer.HoldCommits(true);
    writer.SetInt("coins", 6);
    engine::Engine::Get().SetPaused(true);
    EXPECT_EQ(SqlitePrefs(file).GetInt("coins"), 6);
    engine::Engine::Get().SetPaused(false);
}

// No Tick runs here, so SetPaused(true) alone has to bring the value to the file.
TEST_F(SqlitePrefsTest, PauseCommitsWithoutWaitingForAFrame) {
    SqlitePrefs writer(file);
    writer.SetInt("level", 7);
    engine::Engine::Get().SetPaused(true);
    EXPECT_EQ(SqlitePrefs(file).GetInt("level"), 7);
    engine::Engine::Get().SetPaused(false);
}

TEST_F(SqlitePrefsTest, ClosingCommitsTheOpenFrame) {
    // The temporary is destroyed at the end of this statement, so its destructor must have saved
    // the value before the next line opens the file.
    SqlitePrefs(file).SetInt("a", 1);
    EXPECT_EQ(SqlitePrefs(file).GetInt("a"), 1);
}

TEST_F(SqlitePrefsTest, MakesTheFileInTheDataFolderByDefault) {
    // This path is global to the process and is cleared at the end, so that later tests do not
    // inherit it. The test does not create the data folder itself.
    engine::Paths::SetPersistentDataPath(dir / "data");
    { SqlitePrefs().SetInt("a", 1); }
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.db"));
    engine::Paths::ClearPersistentDataPath();
}

TEST(PrefsAccessor, ServesTheInstalledStore) {
    auto store = std::make_unique<MemoryPrefs>();
    // The accessor takes over ownership, so this pointer may be used only until the next Set.
    MemoryPrefs* raw = store.get();
    engine::Prefs::Set(std::move(store));
    engine::Prefs::Get().SetInt("x", 3);
    EXPECT_EQ(raw->GetInt("x"), 3);
    engine::Prefs::Set(nullptr);
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(engine::Prefs::Get().HasKey("x")); // a fresh in-memory stand-in
    engine::Prefs::Set(nullptr);
}

// Another connection holds the write lock: frames go on without waiting for
// it, the trouble is logged once, and the first frame after it is released
// saves everything.
TEST_F(SqlitePrefsTest, AHeldLockDelaysTheWritesWithoutLosingThem) {
    { SqlitePrefs(file).SetInt("saved", 1); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without a write, while other connections can
    // still read.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    qvtest::LogCapture log{engine::LogLevel::Error};
    SqlitePrefs p(file);
    EXPECT_EQ(p.GetInt("saved"), 1);
    for (int frame = 0; frame < 5; ++frame) {
        p.SetInt("frame", frame);
        engine::Engine::Get().Tick(1.0f / 60);
    }
    // The five frames all set the same key, and a key counts once however often it changes.
    EXPECT_EQ(p.PendingChanges(), 1u);
    EXPECT_EQ(log.CountWith({"locked"}), 1) << log.All();

    // Ending the empty transaction releases the lock. The next tick then saves the newest value,
    // 4, with no further SetInt.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    engine::Engine::Get().Tick(1.0f / 60);
    EXPECT_EQ(p.PendingChanges(), 0u);
    EXPECT_EQ(SqlitePrefs(file).GetInt("frame"), 4);
}

// The disk fills up: each frame's commit fails whole, the store goes on serving what was
// written, says so once, and the first frame with room again saves every change together.
TEST_F(SqlitePrefsTest, AFullDiskDelaysTheWritesWithoutLosingOrSplittingThem) {
    SqlitePrefs p(file);
    p.SetInt("coins", 1);
    engine::Engine::Get().Tick(1.0f / 60);
    qvtest::LogCapture log{engine::LogLevel::Error};
    {
        // The disk counts as full for as long as this object lives, that is, until the end of the
        // block.
        qvtest::FullDisk full;
        for (int frame = 0; frame < 3; ++frame) {
            p.SetInt("coins", 2 + frame);
            p.SetInt("chest_opened", 1);
            engine::Engine::Get().Tick(1.0f / 60);
        }
        // Three failed frames leave two changed keys, coins and chest_opened; coins holds its
        // latest value, 2 + 2 = 4.
        EXPECT_EQ(p.PendingChanges(), 2u);
        EXPECT_EQ(p.GetInt("coins"), 4);
    }
    EXPECT_EQ(log.CountWith({"cannot save preferences yet"}), 1) << log.All();
    // Nothing is set before this tick, so it is the waiting changes themselves that make the store
    // try again.
    engine::Engine::Get().Tick(1.0f / 60);
    EXPECT_EQ(p.PendingChanges(), 0u);
    SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 4);
    EXPECT_EQ(reopened.GetInt("chest_opened"), 1);
}

// The file turns unusable while the game runs (here its table is replaced by
// one of another shape): retrying would lose every later write, so the store
// keeps the file aside and saves everything it holds into a new one.
TEST_F(SqlitePrefsTest, AStoreThatTurnsUnwritableIsKeptAsideAndSavedAnew) {
    SqlitePrefs p(file);
    p.SetInt("before", 1);
    engine::Engine::Get().Tick(1.0f / 60);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The file stays a valid database, but the new table lacks the columns the store writes to, so
    // its next commit fails for a reason that waiting cannot cure.
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE prefs; CREATE TABLE prefs(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    qvtest::LogCapture log{engine::LogLevel::Error};
    p.SetString("after", "2");
    engine::Engine::Get().Tick(1.0f / 60);
    // A single tick has to cover the failed commit, the move aside and the saving into a new file.
    EXPECT_EQ(p.PendingChanges(), 0u);
    EXPECT_TRUE(p.Persistent());
    EXPECT_TRUE(log.Contains("moving it aside")) << log.All();
    p.SetInt("later", 3);
    engine::Engine::Get().Tick(1.0f / 60);

    SqlitePrefs reopened(file);
    // This key was already saved and no longer pending when the table was replaced, so finding it
    // shows that the new file got the whole contents and not just the waiting changes.
    EXPECT_EQ(reopened.GetInt("before"), 1);
    EXPECT_EQ(reopened.GetString("after"), "2");
    EXPECT_EQ(reopened.GetInt("later"), 3);
    // Counts the files set aside, leaving out a -wal file that was moved along with its database.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        aside += e.path().filename().string().starts_with("prefs.db.corrupt-") && !e.path().string().ends_with("-wal");
    EXPECT_EQ(aside, 1);
}

// ---- unusable files ------------------------------------------------------

std::vector<char> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for both reading and writing keeps the existing bytes but fails if there is no file; the
// second open then creates one. Writing 4096 bytes at 4096 replaces bytes 4096 to 8191 and leaves
// the rest as it was.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(p, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Values of 200 characters make the file grow with the key count: 400 keys carry 80,000 bytes of
// values.
void MakeValidStore(const std::filesystem::path& file, int keys) {
    SqlitePrefs p(file);
    for (int i = 0; i < keys; ++i) p.SetString("key" + std::to_string(i), std::string(200, 'v'));
    p.Flush();
}

// A way to put something unusable at the store's path. Each apply starts from an empty folder and
// makes the file or directory itself.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

const Damage kDamages[] = {
    {"NotADatabase", [](const auto& f) { WriteBytes(f, std::string(8192, 'G')); }},
    {"HeaderOverwritten",
     [](const auto& f) {
         MakeValidStore(f, 50);
         // An SQLite file begins with a 100-byte header, so this replaces exactly the header and
         // leaves the pages' contents alone.
         WriteBytes(f, std::string(100, '\x7f'));
     }},
    {"PageOverwritten",
     [](const auto& f) {
         // With this many keys the overwritten range lies inside the stored data instead of past
         // its end.
         MakeValidStore(f, 400);
         WriteBytes(f, std::string(4096, '\x55'), 4096);
     }},
    {"DirectoryInTheWay", [](const auto& f) { std::filesystem::create_directories(f / "x"); }},
    {"TableOfAnotherShape",
     [](const auto& f) {
         sqlite3* h = nullptr;
         sqlite3_open(f.c_str(), &h);
         sqlite3_exec(h, "CREATE TABLE prefs(k TEXT, v TEXT, stamp INTEGER); INSERT INTO prefs VALUES('key1', 'x', 3)",
                      nullptr, nullptr, nullptr);
         sqlite3_close(h);
     }},
};

class SqlitePrefsRecovery : public testing::TestWithParam<Damage> {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
};

TEST_P(SqlitePrefsRecovery, MovesTheFileAsideAndStartsEmpty) {
    GetParam().apply(file);
    const bool wasFile = std::filesystem::is_regular_file(file);
    // Read before the store opens the file, to compare with the copy set aside. A directory has no
    // bytes to compare, so it leaves this empty.
    const auto original = wasFile ? ReadBytes(file) : std::vector<char>();
    qvtest::LogCapture log{engine::LogLevel::Error};
    {
        SqlitePrefs p(file);
        EXPECT_TRUE(p.Persistent());
        // Several of the damaged files were written with a key1, so finding it would mean that old
        // contents were taken over.
        EXPECT_FALSE(p.HasKey("key1"));
        p.SetInt("fresh", 1);
    }
    EXPECT_TRUE(log.Contains(file.string())) << "the log should name the file";

    std::vector<std::filesystem::path> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-") && !e.path().string().ends_with("-wal"))
            aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u) << "the unusable file is kept";
    if (wasFile) {
        EXPECT_EQ(ReadBytes(aside[0]), original);
    }

    SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, SqlitePrefsRecovery, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsRecoveryEdge, AnEmptyFileIsANewStoreNotADamagedOne) {
    TempDir dir;
    // Writing no bytes still creates the file, with length zero, which SQLite treats as a new
    // database.
    WriteBytes(dir / "prefs.db", "");
    qvtest::LogCapture log{engine::LogLevel::Error};
    SqlitePrefs p(dir / "prefs.db");
    EXPECT_TRUE(p.Persistent());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SqlitePrefsRecoveryEdge, AnUncreatableFileLeavesAWorkingMemoryStore) {
    TempDir dir;
    qvtest::LogCapture log{engine::LogLevel::Error};
    // SQLite does not create missing folders, so there is no place for the file and nothing to
    // move aside.
    SqlitePrefs p(dir / "missing-folder" / "prefs.db");
    EXPECT_FALSE(p.Persistent());
    p.SetInt("a", 2);
    p.EndFrame();
    EXPECT_EQ(p.GetInt("a"), 2);
    EXPECT_FALSE(log.Lines().empty());
}

} // namespace
