#include "engine/platform/DetachedProcess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Runs in the forked child: forks once more so the program is adopted by init,
// and reports a failed exec through the close-on-exec pipe.
[[noreturn]] void StartGrandchild(char* const* args, int reportFd) {
    const pid_t grandchild = fork();
    if (grandchild != 0) {
        if (grandchild < 0) {
            const int err = errno;
            (void)!write(reportFd, &err, sizeof err);
        }
        _exit(0);
    }
    setsid();
    execvp(args[0], args);
    const int err = errno;
    (void)!write(reportFd, &err, sizeof err);
    _exit(127);
}

void WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The errno the child reported, or 0 when the program started.
int ReadReport(int fd) {
    int err = 0;
    ssize_t n = 0;
    do {
        n = read(fd, &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

} // namespace

bool DetachedProcess::Run(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return false;
    // Built before fork: the child may only make async-signal-safe calls.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Log::Error(std::string("DetachedProcess: pipe failed: ") + std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        Log::Error(std::string("DetachedProcess: fork failed: ") + std::strerror(errno));
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        StartGrandchild(args.data(), fds[1]);
    }
    close(fds[1]);
    WaitFor(child);
    const int err = ReadReport(fds[0]);
    close(fds[0]);
    if (err != 0) {
        Log::Error("DetachedProcess: could not start '" + argv.front() + "': " + std::strerror(err));
        return false;
    }
    return true;
}

} // namespace engine
