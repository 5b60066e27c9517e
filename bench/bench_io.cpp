// Preference writes with the per-frame commit, and record-file encoding.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/io/Nrbf.h"
#include "engine/io/SqlitePrefs.h"

using namespace engine;

namespace {

// Serves as the number of keys, the writes in one timed pass and the multiplier in CountWrites, so
// the per-write figure stays right when it changes.
constexpr int kWritesPerFrame = 1000;

// The process id keeps runs going on at the same time apart. Benchmarks within one run share the
// path, so the folder is emptied first and each starts with no stored keys.
std::filesystem::path FreshDir() {
    auto dir = std::filesystem::temp_directory_path() / ("qv-bench-io-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Built before the timed loop, so that joining the key texts is not counted as part of a write.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("store_manager_level_" + std::to_string(i));
    return keys;
}

// Seconds per write, from the writes counted over the whole run.
void CountWrites(benchmark::State& state) {
    // kIsRate divides the count by the run's CPU time and kInvert turns that into seconds per
    // write: 200 passes make 200,000 writes, and over 0.1 s that gives 0.5 µs.
    state.counters["per_write"] = benchmark::Counter(static_cast<double>(state.iterations()) * kWritesPerFrame,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PrefsSetIntThenEndFrame(benchmark::State& state) {
    const auto dir = FreshDir();
    const auto keys = Keys();
    {
        // The inner block destroys the store before its folder is removed below.
        SqlitePrefs prefs(dir / "prefs.db");
        int value = 0;
        for (auto _ : state) {
            // The counter runs on across frames, so a key never gets the value it was given the
            // frame before.
            for (const auto& k : keys) prefs.SetInt(k, ++value);
            prefs.EndFrame();
        }
    }
    CountWrites(state);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetIntThenEndFrame)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetStringThenEndFrame(benchmark::State& state) {
    const auto dir = FreshDir();
    const auto keys = Keys();
    {
        SqlitePrefs prefs(dir / "prefs.db");
        int value = 0;
        for (auto _ : state) {
            // The exponent stays within 0 to 299. As 1000 % 300 is 100, a key's text still differs
            // from one frame to the next: the first key gets 1.25e1, 1.25e101, 1.25e201, then
            // 1.25e1 again.
            for (const auto& k : keys) prefs.SetString(k, "1.25e" + std::to_string(++value % 300));
            prefs.EndFrame();
        }
    }
    CountWrites(state);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetStringThenEndFrame)->Unit(benchmark::kMicrosecond);

// A frame's write and commit while another connection holds the file's write
// lock: the frame must not wait for it. Target: under 1 ms a frame (it once
// waited out a 250 ms busy time-out each frame).
void BM_PrefsFrameWhileAnotherProcessHoldsTheLock(benchmark::State& state) {
    const auto dir = FreshDir();
    {
        SqlitePrefs prefs(dir / "prefs.db");
        // Written and flushed before the other connection takes the lock, so this set-up does not
        // compete with it.
        prefs.SetInt("start", 1);
        prefs.Flush();
        sqlite3* other = nullptr;
        sqlite3_open((dir / "prefs.db").c_str(), &other);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
        // statement and leave the timed frames uncontended.
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        int value = 0;
        for (auto _ : state) {
            prefs.SetInt("coins", ++value);
            prefs.EndFrame();
        }
        // Ends the lock before prefs is destroyed at the end of the block, so closing the store
        // does not run against it.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        state.counters["target_ms"] = 1.0;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsFrameWhileAnotherProcessHoldsTheLock)->Unit(benchmark::kMillisecond);

// A manager roster: twelve members per record, as the mall keeps them.
NrbfValue Roster(int count) {
    // The list's element type and all the records share this one class, and the names passed to
    // Set below must match its members.
    auto cls = NrbfClass::Make("GameData, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "ManagerData",
                               {{"id", NrbfType::Int32()},
                                {"kind", NrbfType::Int32()},
                                {"rarity", NrbfType::Int32()},
                                {"level", NrbfType::Int32()},
                                {"floor", NrbfType::Int32()},
                                {"slot", NrbfType::Int32()},
                                {"name", NrbfType::String()},
                                {"skill", NrbfType::Int32()},
                                {"uses", NrbfType::Int32()},
                                {"boost", NrbfType::Single()},
                                {"cooldown", NrbfType::Int32()},
                                {"duration", NrbfType::Single()}});
    NrbfList list(NrbfType::Record(cls));
    for (int i = 0; i < count; ++i) {
        NrbfRecord r(cls);
        r.Set("id", i);
        r.Set("kind", i % 3);
        r.Set("rarity", i % 4);
        r.Set("level", 1 + i % 20);
        // Five records to a floor: record 7 gets floor 1, slot 2, and fifty records fill floors 0
        // to 9.
        r.Set("floor", i / 5);
        r.Set("slot", i % 5);
        // Only nine different names occur, so a longer roster repeats its strings.
        r.Set("name", "Manager " + std::to_string(i % 9));
        r.Set("skill", i % 6);
        r.Set("uses", i * 2);
        r.Set("boost", 1.5f + i * 0.25f);
        r.Set("cooldown", 3600);
        r.Set("duration", 300.0f);
        list.Add(std::move(r));
    }
    return list;
}

void BM_NrbfWriteRead50(benchmark::State& state) {
    const NrbfValue roster = Roster(50);
    size_t bytes = 0;
    for (auto _ : state) {
        auto written = Nrbf::Write(roster);
        auto read = Nrbf::Read(written.value());
        // Taken inside the loop because the written stream lives for one pass only; the counter
        // reports the last pass.
        bytes = written.value().size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NrbfWriteRead50)->Unit(benchmark::kMicrosecond);

void BM_NrbfWrite50(benchmark::State& state) {
    const NrbfValue roster = Roster(50);
    for (auto _ : state) benchmark::DoNotOptimize(Nrbf::Write(roster));
}
BENCHMARK(BM_NrbfWrite50)->Unit(benchmark::kMicrosecond);

void BM_NrbfRead50(benchmark::State& state) {
    // Encoded once, ahead of the loop, so only decoding is timed.
    const auto bytes = Nrbf::Write(Roster(50)).value();
    for (auto _ : state) benchmark::DoNotOptimize(Nrbf::Read(bytes));
}
BENCHMARK(BM_NrbfRead50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
