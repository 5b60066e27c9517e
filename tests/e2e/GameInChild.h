#pragma once
// The real desktop game, headless, in a forked child on a given data folder:
// what a player's start does, in a process that can be killed or fail
// without taking the test with it.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/DesktopApp.h"
#include "desktop/DesktopOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/WriteProbe.h"
#include "engine/io/Paths.h"
#include "engine/platform/Random.h"

namespace qvtest {

struct ChildGame {
    std::filesystem::path dataDir;  // empty: the default folder, as with no --data-dir
    long frames = 30;
    // Runs in the child before the game starts (install a hook, drop rights, ...).
    std::function<void()> before;
    // Each log line the child writes, as it comes.
    std::function<void(const std::string&)> onLine;
    // Runs in the child once, at the end of the game's first frame (what a screen would do).
    std::function<void()> inGame;
    std::string scene;  // empty: the game's start
};

// Calls the action once, when the first frame ends.
class FirstFrameAction final : public engine::IFrameSystem {
public:
    explicit FirstFrameAction(std::function<void()> action) : m_action(std::move(action)) {}
    void EndFrame() override {
        if (auto a = std::exchange(m_action, nullptr)) a();
    }

private:
    std::function<void()> m_action;
};

struct ChildEnd {
    bool exited = false;     // by returning from the game, with `code`
    int code = -1;
    int signal = 0;          // what ended it otherwise
    bool timedOut = false;   // it was killed at the deadline
    std::string log;         // every line it wrote
};

// The user a game started by root drops to, so file permissions bind as they do for a
// player; none when the tests do not run as root.
inline bool DropToPlayer() {
    if (::geteuid() != 0) return true;
    const passwd* pw = ::getpwnam("nobody");
    return pw != nullptr && ::setgid(pw->pw_gid) == 0 && ::setuid(pw->pw_uid) == 0;
}

inline ChildEnd RunGameInChild(const ChildGame& game, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    ChildEnd end;
    int fds[2];
    if (::pipe(fds) != 0) return end;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int out = fds[1];
        engine::Log::SetSink([out](engine::LogLevel, std::string_view line) {
            std::string l(line);
            l += '\n';
            (void)!::write(out, l.data(), l.size());
        });
        engine::Random::Seed(1);
        if (game.before) game.before();
        DesktopOptions o;
        o.headless = true;
        o.dataDir = game.dataDir.string();
        o.scene = game.scene;
        o.frames = game.frames;
        FirstFrameAction inGame(game.inGame);
        if (game.inGame) engine::Engine::Get().AddSystem(&inGame);
        int code = 0;
        {
            DesktopApp app(o);
            code = app.Run();
        }
        // What leaving main does: the preference store goes with the statics.
        engine::Prefs::Set(nullptr);
        ::_exit(code);
    }
    ::close(fds[1]);
    const auto until = std::chrono::steady_clock::now() + deadline;
    std::string partial;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            end.timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break; // the child is gone
        partial.append(buf, static_cast<size_t>(n));
        for (size_t nl; (nl = partial.find('\n')) != std::string::npos; partial.erase(0, nl + 1)) {
            const std::string line = partial.substr(0, nl);
            end.log += line + "\n";
            if (game.onLine) game.onLine(line);
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

// The step counter of a game killed at a durable write step; the writer thread counts too.
inline std::atomic<int> g_writeSteps = 0;
inline int g_killAtWriteStep = 0;

inline void KillAtWriteStep(const char*) {
    if (++g_writeSteps == g_killAtWriteStep) ::raise(SIGKILL);
}

// The game run for `frames` frames with `inGame` after its first, killed at its killAt-th
// durable write step (0: never).
inline ChildEnd RunGameKilledAtWriteStep(const std::filesystem::path& dir, long frames, int killAt,
                                         std::function<void()> inGame) {
    ChildGame game;
    game.dataDir = dir;
    game.frames = frames;
    game.before = [killAt] {
        g_writeSteps = 0;
        g_killAtWriteStep = killAt;
        engine::WriteProbe::SetHook(&KillAtWriteStep);
    };
    game.inGame = std::move(inGame);
    return RunGameInChild(game);
}

} // namespace qvtest
