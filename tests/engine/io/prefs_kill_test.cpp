/*
 * Kills a process that is busy writing preferences and checks what its SQLite file still holds. A
 * forked child writes a full frame of keys, ticks the engine and sends the frame number down a
 * pipe, over and over; the parent counts these reports, sends SIGKILL and drains the pipe. The
 * test then opens the same file itself and compares the last frame on record with the last one
 * reported. The rounds share one file, so a later child opens what a killed one left.
 */
#include <chrono>
#include <csignal>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/io/SqlitePrefs.h"
#include "support/LogCapture.h"

using engine::SqlitePrefs;
using qvtest::TempDir;

namespace {

constexpr int kKeysPerFrame = 40;

std::string Key(int round, int frame, int i) {
    return "r" + std::to_string(round) + "/f" + std::to_string(frame) + "/k" + std::to_string(i);
}
std::string LastKey(int round) { return "r" + std::to_string(round) + "/last"; }

// The child: writes a frame's keys, ends the frame, reports the frame number;
// forever, until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int round, int reportFd) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    SqlitePrefs prefs(file);
    for (int frame = 0;; ++frame) {
        for (int i = 0; i < kKeysPerFrame; ++i) prefs.SetInt(Key(round, frame, i), frame * 1000 + i);
        // Set in the same frame as the keys, so the value found after a kill names the newest
        // frame that reached the file.
        prefs.SetString(LastKey(round), std::to_string(frame));
        engine::Engine::Get().Tick(1.0f / 60);
        // Reporting after Tick means a reported frame has already had its frame end. _exit leaves
        // without running the test runner's cleanup in the forked copy.
        if (::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(2);
    }
}

// The next frame number the child reported, or nothing at end of stream or
// when the generous deadline passes.
std::optional<int> NextReport(int fd, std::chrono::steady_clock::time_point deadline) {
    int frame = 0;
    size_t got = 0;
    while (got < sizeof frame) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        ssize_t n = ::read(fd, reinterpret_cast<char*>(&frame) + got, sizeof frame - got);
        if (n <= 0) return std::nullopt;
        got += static_cast<size_t>(n);
    }
    return frame;
}

// Kills a writing child once it has finished `frames` frames; returns the
// last frame it reported before dying (-1 when it reported none).
int RunAndKill(const std::filesystem::path& file, int round, int frames) {
    // Each process closes the end it does not use; a write end left open in the parent would keep
    // the drain after the kill from seeing end of stream before the deadline.
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        WriteForever(file, round, fds[1]);
    }
    ::close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int last = -1;
    // Frames count from 0, so with frames = 20 the loop stops once 19 is reported.
    while (last + 1 < frames) {
        auto r = NextReport(fds[0], deadline);
        if (!r) break;
        last = *r;
    }
    ::kill(pid, SIGKILL);
    // Reports already in the pipe were sent after their frame was committed.
    while (auto r = NextReport(fds[0], deadline)) last = *r;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child should die by the kill";
    return last;
}

// A missing key lowers the count, while a wrong value fails the test at once: key 3 of frame 2
// must hold 2003.
int KeysOfFrame(const SqlitePrefs& p, int round, int frame) {
    int found = 0;
    for (int i = 0; i < kKeysPerFrame; ++i) {
        if (!p.HasKey(Key(round, frame, i))) continue;
        EXPECT_EQ(p.GetInt(Key(round, frame, i)), frame * 1000 + i);
        ++found;
    }
    return found;
}

TEST(SqlitePrefsKill, AKilledWriterLosesAtMostItsLastFrameAndNeverHalfOfOne) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int reported = RunAndKill(file, round, 20 + 7 * round);
        ASSERT_GE(reported, 0) << "the child never reported a frame";

        qvtest::LogCapture log{engine::LogLevel::Error};
        SqlitePrefs p(file);
        ASSERT_TRUE(p.Persistent());
        EXPECT_TRUE(log.Lines().empty()) << log.All();
        const int committed = std::stoi(p.GetString(LastKey(round), "-1"));
        // The kill can land between a commit and its report, so the file may be one frame ahead of
        // the pipe but not behind it.
        EXPECT_GE(committed, reported);
        EXPECT_LE(committed, reported + 1);
        for (int frame = 0; frame <= committed; ++frame)
            ASSERT_EQ(KeysOfFrame(p, round, frame), kKeysPerFrame) << "frame " << frame << " incomplete";
        EXPECT_EQ(KeysOfFrame(p, round, committed + 1), 0) << "a frame after the last commit left keys";
        for (int earlier = 0; earlier < round; ++earlier)
            EXPECT_TRUE(p.HasKey(Key(earlier, 0, 0))) << "an earlier round's keys were lost";
    }
}

} // namespace
