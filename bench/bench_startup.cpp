// Process start to the first presented frame of the game window, measured
// from outside: the runner prints "first frame presented" once it has shown
// its first frame. Median of several runs. Target on this machine: <= 60 ms.
// Needs a display (run under Xvfb when there is none).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double OneRun(const std::string& exe, const std::string& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(exe.c_str(), exe.c_str(), "--frames", "2", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string seen;
    char buf[512];
    double ms = -1;
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("first frame presented") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            break;
        }
    }
    while (read(fds[0], buf, sizeof buf) > 0) {
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const std::string exe = argc > 1 ? argv[1] : std::string(QV_BINARY_DIR) + "/desktop/qorvane";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 9;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display (e.g. xvfb-run -a %s)\n", argv[0]);
        return 2;
    }
    char tmpl[] = "/tmp/qv_startup_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) return 1;
    OneRun(exe, dir); // warm the file cache; the first run also creates the store
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t = OneRun(exe, dir);
        if (t < 0) {
            std::fprintf(stderr, "run %d: the game never presented a frame\n", i);
            return 1;
        }
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    std::printf("startup to first presented frame: median %.1f ms (min %.1f, max %.1f, %d runs; target <= 60 ms)\n",
                times[times.size() / 2], times.front(), times.back(), runs);
    std::system((std::string("rm -rf '") + dir + "'").c_str());
    return 0;
}
