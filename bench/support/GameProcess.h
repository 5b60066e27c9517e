#pragma once
// The game (or another program) started as a child whose log the benchmark
// reads: start-up and idle measurements look for the line it prints once it
// has shown its first frame.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace qvbench {

inline constexpr std::string_view kFirstFrame = "first frame presented";

struct GameProcess {
    pid_t pid = -1;
    int log = -1; // the child's stderr

    // Starts argv[0] with the audio silenced and its stderr piped here.
    static GameProcess Start(const std::vector<std::string>& argv) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(fds[1]);
        return GameProcess{pid, fds[0]};
    }

    // Reads the log until `line` shows; false when the log ends first.
    bool WaitFor(std::string_view line) const {
        std::string seen;
        char buf[512];
        ssize_t n;
        while ((n = read(log, buf, sizeof buf)) > 0) {
            seen.append(buf, static_cast<size_t>(n));
            if (seen.find(line) != std::string::npos) return true;
        }
        return false;
    }

    // Reads the rest of the log (so the child never blocks on a full pipe).
    void Drain() const {
        char buf[512];
        while (read(log, buf, sizeof buf) > 0) {
        }
    }
};

} // namespace qvbench
