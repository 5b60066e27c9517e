// What a window costs while its picture stands still: the game on a screen
// where nothing moves but a clock that changes once a second, for 10 s after
// its first frame, as the share of one core its process used (user + system,
// from /proc). Target: <= 5 %. The animated check screen is measured the
// same way beside it, for scale. Needs a display (run under Xvfb when there
// is none).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/GameProcess.h"

namespace {

// User plus system time of a process so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; fields >> f; ++i) {
        if (i == 14) utime = std::stoull(f);
        if (i == 15) {
            stime = std::stoull(f);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core the game used over `seconds` after its first frame.
double Measure(const std::string& exe, const std::string& dataDir, const std::string& scene, double seconds) {
    const qvbench::GameProcess child = qvbench::GameProcess::Start({exe, "--data-dir", dataDir, "--scene", scene});
    if (child.pid < 0) return -1;
    const bool shown = child.WaitFor(qvbench::kFirstFrame);
    std::thread drain([&child] { child.Drain(); });
    double share = -1;
    if (shown) {
        const double before = CpuSeconds(child.pid);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double used = CpuSeconds(child.pid) - before;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        share = used / wall;
    }
    kill(child.pid, SIGTERM);
    int status = 0;
    waitpid(child.pid, &status, 0);
    drain.join();
    close(child.log);
    return share;
}

} // namespace

int main(int argc, char** argv) {
    const std::string exe = argc > 1 && *argv[1] ? argv[1] : std::string(QV_BINARY_DIR) + "/desktop/qorvane";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_idle needs a display (e.g. xvfb-run -a %s)\n", argv[0]);
        return 2;
    }
    char tmpl[] = "/tmp/qv_idle_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) return 1;
    const double still = Measure(exe, dir, "still_clock", seconds);
    const double animated = Measure(exe, dir, "check", seconds);
    if (still < 0 || animated < 0) {
        std::fprintf(stderr, "the game never presented a frame\n");
        return 1;
    }
    std::printf("idle window (a clock changing once a second), %.0f s after the first frame: %.1f %% of one core "
                "(target <= 5 %%)\n",
                seconds, still * 100);
    std::printf("  for scale, the animated check screen: %.1f %% of one core\n", animated * 100);
    std::system((std::string("rm -rf '") + dir + "'").c_str());
    return 0;
}
