/*
 * Tests file access below the persistent data folder: where that folder is, whole-file
 * replacement, refused names, unreadable entries, leftover temporaries and the background write
 * queue. The fixtures point Paths at a subfolder of a fresh temporary directory and clear that
 * setting afterwards, so tests don't see each other's files. The queue tests add a gate that holds
 * the writer through a probe hook, which lets them fill the queue before anything in it reaches
 * the disk.
 */
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/io/FileBytes.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Paths.h"
#include "engine/io/RecordWriter.h"
#include "engine/io/WriteProbe.h"
#include "engine/io/PrefsDatabase.h"
#include "engine/io/SqlitePrefs.h"
#include "engine/core/Engine.h"
#include "engine/io/TextAssets.h"
#include "engine/platform/AssetPaths.h"
#include "support/LogCapture.h"

using engine::Files;
using engine::Paths;
using qvtest::TempDir;

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // The old value is copied before the change, since the pointer from getenv may not survive
    // setenv. A null value unsets the variable for the scope.
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    // Empty means the variable was not set, and the destructor then unsets it. A variable set to
    // an empty string is held as an empty string and restored as such.
    std::optional<std::string> m_old;
};

TEST(Paths, FollowsTheEnvironmentUnlessOverridden) {
    TempDir dir;
    // An override left in place would win over the environment variables tested below.
    Paths::ClearPersistentDataPath();
    const std::string home = (dir / "home").string(), xdg = (dir / "xdg").string();
    EnvVar h("HOME", home.c_str());
    {
        EnvVar x("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "xdg" / "qorvane");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "qorvane")) << "made on demand";
    }
    {
        // A relative XDG_DATA_HOME counts as not set, so the path falls back to the one below
        // HOME, just as it does in the next block with the variable removed.
        EnvVar x("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "home" / ".local" / "share" / "qorvane");
    }
    {
        EnvVar x("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "home" / ".local" / "share" / "qorvane");
        Paths::SetPersistentDataPath(dir / "flag");
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "flag");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "flag"));
    }
    Paths::ClearPersistentDataPath();
}

class FilesTest : public testing::Test {
protected:
    void SetUp() override { Paths::SetPersistentDataPath(dir / "data"); }
    void TearDown() override { Paths::ClearPersistentDataPath(); }
    TempDir dir;
    // Initialised from dir, so it has to be declared after it.
    std::filesystem::path data = dir / "data";

    // Counts folders as well as files, at every depth. The folder must exist, or the iterator
    // throws.
    size_t EntriesIn(const std::filesystem::path& p) {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(p)) ++n;
        return n;
    }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaries) {
    // The long text comes first so that a write over the old bytes without replacing the file
    // would leave a tail of a's after "short".
    ASSERT_TRUE(Files::WriteAtomic("list", std::string(10000, 'a')));
    ASSERT_TRUE(Files::WriteAtomic("list", std::string_view("short")));
    EXPECT_EQ(Files::ReadText("list"), "short");
    EXPECT_EQ(EntriesIn(data), 1u);

    // Zeros in the middle of the data and at its end would be lost if the bytes were handled as a
    // C string.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::WriteAtomic("nested/dir/bin", bytes));
    EXPECT_EQ(Files::ReadAll("nested/dir/bin"), bytes);
    // An empty file reads as an empty vector, which is not the same as the nullopt given for a
    // missing file.
    ASSERT_TRUE(Files::WriteAtomic("empty", std::string_view()));
    EXPECT_EQ(Files::ReadAll("empty"), std::vector<uint8_t>());
}

TEST_F(FilesTest, MissingFilesReadAsNothingQuietly) {
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_EQ(Files::ReadAll("nope"), std::nullopt);
    EXPECT_FALSE(Files::Exists("nope"));
    // Deleting what isn't there counts as success, as the wanted state is already reached.
    EXPECT_TRUE(Files::Delete("nope"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilesTest, DeleteAndExists) {
    ASSERT_TRUE(Files::WriteAtomic("a", std::string_view("1")));
    EXPECT_TRUE(Files::Exists("a"));
    EXPECT_TRUE(Files::Delete("a"));
    EXPECT_FALSE(Files::Exists("a"));
    EXPECT_EQ(Files::ReadAll("a"), std::nullopt);
}

TEST_F(FilesTest, AFailedReplaceKeepsWhatWasThereAndCleansUp) {
    // A file can't be renamed over a folder, so this write fails at its last step, after the
    // temporary file has been made.
    std::filesystem::create_directories(data / "busy" / "inner");
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(Files::WriteAtomic("busy", std::string_view("new")));
    EXPECT_TRUE(std::filesystem::is_directory(data / "busy" / "inner"));
    // The two entries are busy and busy/inner; a third would be the temporary file.
    EXPECT_EQ(EntriesIn(data), 2u) << "the temporary file must be gone";
    EXPECT_FALSE(log.Lines().empty());
}

class FilesNames : public FilesTest, public testing::WithParamInterface<const char*> {};

TEST_P(FilesNames, NamesThatLeaveTheFolderAreRefused) {
    const std::string name = GetParam();
    // Lies one level above the data folder, where "../outside" would reach it if the name were
    // followed.
    std::ofstream(dir / "outside") << "secret";
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(Files::WriteAtomic(name, std::string_view("x")));
    EXPECT_EQ(Files::ReadAll(name), std::nullopt);
    EXPECT_FALSE(Files::Exists(name));
    EXPECT_FALSE(Files::Delete(name));
    EXPECT_TRUE(std::filesystem::exists(dir / "outside"));
    EXPECT_FALSE(log.Lines().empty());
}

// Besides paths that climb out and absolute paths, the list has names that give no file inside the
// folder: the empty one, "a/.." which leads back to the data folder itself, and "dir/" with
// nothing after the slash.
INSTANTIATE_TEST_SUITE_P(Refused, FilesNames,
                         testing::Values("", "/outside", "../outside", "..", "a/../../outside", "a/..", "dir/",
                                         "/etc/passwd"));

TEST_F(FilesTest, DotsInsideANameAreFine) {
    // Two dots matter when they are a whole path component; as part of a longer name they are
    // ordinary characters. A leading "./" is accepted too.
    for (const char* name : {"a..b", "..hidden", "v1.2/x..", "./here"}) {
        EXPECT_TRUE(Files::WriteAtomic(name, std::string_view("ok"))) << name;
        EXPECT_EQ(Files::ReadText(name), "ok") << name;
    }
}

} // namespace

// ---- hostile entries where a record file should be ------------------------

struct HostileEntry {
    const char* name;
    // Returns void because the fatal ASSERT macros need that. A failed one leaves this function
    // but not the test that called it.
    void (*make)(const std::filesystem::path& at);
};

// Opening a pipe for reading normally blocks until a writer comes, /dev/zero has no end, and a
// folder can't be read as a file. The last entry is an ordinary file whose content doesn't parse.
const HostileEntry kHostileEntries[] = {
    {"named pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"link to /dev/zero", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
    {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directories(at / "inner"); }},
    {"garbage", [](const std::filesystem::path& at) { std::ofstream(at) << "\x01\x02 not a record file"; }},
};

class FilesHostile : public FilesTest, public testing::WithParamInterface<HostileEntry> {};

// Each is read at once (no blocking, no unbounded read), logged, kept aside
// for inspection, and the name is free for the next write.
TEST_P(FilesHostile, IsRefusedKeptAsideAndReplacedByTheNextWrite) {
    std::filesystem::create_directories(data);
    GetParam().make(data / "roster");
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(engine::Nrbf::ReadFile("roster").has_value());
    EXPECT_TRUE(log.Contains("roster"));

    // Exactly one entry with this prefix is expected: none would mean the bad entry was left in
    // place or lost.
    size_t aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(data))
        aside += e.path().filename().string().starts_with("roster.corrupt-") ? 1 : 0;
    EXPECT_EQ(aside, 1u);
    // For the folder this works because it was moved aside first; a file can't replace a folder
    // that is still there.
    ASSERT_TRUE(Files::WriteAtomic("roster", std::string_view("fresh")));
    EXPECT_EQ(Files::ReadText("roster"), "fresh");
}

INSTANTIATE_TEST_SUITE_P(Entries, FilesHostile, testing::ValuesIn(kHostileEntries),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so "link to
                             // /dev/zero" becomes link_to__dev_zero. The cast keeps isalnum from
                             // getting a negative value.
                             std::string n = info.param.name;
                             for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

TEST_F(FilesTest, AFileOverTheCapIsRefusedEvenWhileItGrows) {
    ASSERT_TRUE(Files::WriteAtomic("big", std::string(5000, 'b')));
    // The cap is inclusive: 5000 bytes are refused at 4999 and read whole at 5000.
    EXPECT_EQ(engine::FileBytes::Read(data / "big", 4999).outcome, engine::FileBytes::Outcome::Unreadable);
    const auto whole = engine::FileBytes::Read(data / "big", 5000);
    EXPECT_EQ(whole.outcome, engine::FileBytes::Outcome::Read);
    EXPECT_EQ(whole.bytes.size(), 5000u);
    // A missing file has its own outcome, so callers can tell it from one that was refused.
    EXPECT_EQ(engine::FileBytes::Read(data / "none").outcome, engine::FileBytes::Outcome::Missing);
}

TEST_F(FilesTest, LeftoversOfKilledWritesGoAtStartAndWritesInProgressStay) {
    std::filesystem::create_directories(data / "saves");
    const std::vector<std::string> leftovers = {"roster.tmp.a1B2c3", "saves/slot.tmp.XYZ789"};
    // Each of these misses the pattern of a leftover in one way: no suffix, one character or seven
    // instead of six, no name before the suffix, or a hyphen among the six. The last one fits the
    // pattern and is spared because of its lock.
    const std::vector<std::string> kept = {"roster", "notes.tmp.1", "notes.tmp.abcdefg", ".tmp.abcdef",
                                           "roster.tmp.ab-cde", "busy.tmp.Q1w2E3"};
    for (const auto& n : leftovers) std::ofstream(data / n) << "half";
    for (const auto& n : kept) std::ofstream(data / n) << "keep";
    // A writer in another process holds its temporary file locked until the rename.
    const int busy = ::open((data / "busy.tmp.Q1w2E3").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    // A flock lock belongs to the open file, not to the process, so another descriptor opened on
    // this file in the same process meets it just as one in another process would.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    Files::RemoveLeftovers();
    ::close(busy);
    for (const auto& n : leftovers) EXPECT_FALSE(std::filesystem::exists(data / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(std::filesystem::exists(data / n)) << n;
}

// A packaged asset is read the same guarded way: a folder or a pipe in its
// place is refused at once, and a later root does not fill in for it.
TEST(TextAssets, AFolderOrPipeInPlaceOfAnAssetReadsAsNone) {
    TempDir dir;
    std::filesystem::create_directories(dir / "a" / "DataEn" / "grid.txt");
    ASSERT_EQ(::mkfifo((dir / "a" / "pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "b");
    std::ofstream(dir / "b" / "fine.txt") << "ok";
    // Roots are searched in this order, and the folder and the pipe lie in the first one.
    engine::AssetPaths::SetRoots({(dir / "a").string(), (dir / "b").string()});
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_EQ(engine::TextAssets::Load("DataEn/grid.txt"), std::nullopt);
    EXPECT_EQ(engine::TextAssets::Load("pipe.txt"), std::nullopt);
    // One line for each of the two refused assets.
    EXPECT_EQ(log.Lines().size(), 2u) << log.All();
    // This name is absent from the first root, so the search goes on to the second.
    EXPECT_EQ(engine::TextAssets::Load("fine.txt"), (std::vector<uint8_t>{'o', 'k'}));
    engine::AssetPaths::Reset();
}

namespace {

// Holds the background writer at its first step until opened, and notes both files' contents
// each time one is renamed into place: the order in which the writes reached the disk.
struct WriterGate {
    // Guards open and seen, which the writer thread and the test thread both use.
    static inline std::mutex mutex;
    static inline std::condition_variable opened;
    static inline bool open = false;
    static inline std::filesystem::path dir;
    static inline std::vector<std::string> seen;

    // A missing file gives an empty string, so a snapshot taken before b exists reads "a1|".
    static std::string OnDisk(const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Hook(const char* step) {
        std::unique_lock lock(mutex);
        // The wait gives up the mutex, so Open can take it, and returns at once if the gate is
        // already open. The ten second limit keeps a test that fails to open the gate from
        // hanging.
        if (std::string_view(step) == "temporary file made")
            opened.wait_for(lock, std::chrono::seconds(10), [] { return open; });
        if (std::string_view(step) == "file replaced") seen.push_back(OnDisk("a") + "|" + OnDisk("b"));
    }
    static void Open() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

class QueuedWriteTest : public FilesTest {
protected:
    // The gate's state is reset before the hook is set, because from then on the writer may call
    // it.
    void SetUp() override {
        FilesTest::SetUp();
        WriterGate::dir = data;
        WriterGate::open = false;
        WriterGate::seen.clear();
        engine::WriteProbe::SetHook(&WriterGate::Hook);
    }
    void TearDown() override {
        // The order matters: a closed gate would hold up Wait, and the queue must be empty before
        // the hook and the data path go away, or late writes would run without them.
        WriterGate::Open();
        engine::RecordWriter::Get().Wait();
        engine::WriteProbe::SetHook(nullptr);
        FilesTest::TearDown();
    }
    static bool Queue(const char* name, std::string_view text) {
        return Files::WriteQueued(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

// Files written together reach the disk in the order they were written, a newer write of the
// file at the end of the queue replaces it, and a read waits for what is queued.
TEST_F(QueuedWriteTest, KeepsTheOrderAndReadsWaitForIt) {
    ASSERT_TRUE(Queue("a", "a1")); // the writer holds at this one
    ASSERT_TRUE(Queue("b", "b1"));
    ASSERT_TRUE(Queue("a", "a2"));
    // Takes the place of a2, which is still last in the queue, so a2 doesn't reach the disk.
    ASSERT_TRUE(Queue("a", "a3"));
    // Can't merge with b1, since a3 now stands between them and b would then overtake a. Five
    // queued writes thus give four replacements.
    ASSERT_TRUE(Queue("b", "b2"));
    {
        qvtest::LogCapture refused{engine::LogLevel::Error};
        // A bad name is refused when it is queued, not later on the writer.
        EXPECT_FALSE(Queue("../outside", "x"));
        EXPECT_EQ(refused.CountWith({"refused"}), 1);
    }
    WriterGate::Open();
    // b2 is the last write in the queue, so once this read has waited for it the list of snapshots
    // is complete.
    EXPECT_EQ(Files::ReadText("b"), "b2");
    EXPECT_EQ(WriterGate::seen, (std::vector<std::string>{"a1|", "a1|b1", "a3|b1", "a3|b2"}));
}

// Pause and quit flush the queue; a write that fails is logged and the next one still runs.
TEST_F(QueuedWriteTest, FlushWritesEverythingAndLogsAFailure) {
    WriterGate::Open();
    qvtest::LogCapture log{engine::LogLevel::Error};
    // With a plain file named blocker, no folder of that name can be made for blocker/inner. The
    // name itself is valid, so the write is queued and fails later.
    ASSERT_TRUE(Files::WriteAtomic("blocker", std::string_view("file, not a folder")));
    ASSERT_TRUE(Queue("blocker/inner", "lost"));
    ASSERT_TRUE(Queue("a", "kept"));
    engine::Engine::Get().FlushAll();
    // Looks at the disk directly, because Files::ReadText would wait for the queue itself and hide
    // a flush that returned too early.
    EXPECT_EQ(WriterGate::OnDisk("a"), "kept");
    EXPECT_EQ(log.CountWith({"cannot write", "blocker/inner"}), 1) << testing::PrintToString(log.Lines());
}


// A frame's preference commit waits for the record files queued before it, so a kill between
// the two never keeps a price paid for a record that is lost.
TEST_F(QueuedWriteTest, PreferenceCommitWaitsForQueuedRecords) {
    std::filesystem::create_directories(data);
    const std::filesystem::path db = data / "prefs.db";
    engine::SqlitePrefs prefs(db);
    // Static so that the hook can use it without a capture. Both statics are set again below, as
    // they keep their values if the test is repeated.
    static std::filesystem::path dbFile;
    static std::atomic<bool> committedFirst{false};
    dbFile = db;
    committedFirst = false;
    // Replaces the fixture's hook but still calls it, so the gate goes on holding the writer.
    engine::WriteProbe::SetHook([](const char* step) {
        WriterGate::Hook(step);
        if (std::string_view(step) != "file replaced") return;
        // Reads the database at the moment the record lands. If the key is already there, the
        // preferences were committed first.
        engine::PrefsDatabase reader;
        reader.Open(dbFile, [](std::string_view key, engine::PrefValue) {
            if (key == "paid") committedFirst = true;
        });
    });
    ASSERT_TRUE(Queue("a", "bought"));
    prefs.SetInt("paid", 1);
    // EndFrame waits for the held writer, so the gate has to be opened from another thread.
    std::thread opener([] { WriterGate::Open(); });
    prefs.EndFrame();
    opener.join();
    EXPECT_FALSE(committedFirst) << "the price reached the disk before the record";
    EXPECT_EQ(WriterGate::OnDisk("a"), "bought");
}

} // namespace
