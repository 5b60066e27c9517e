// Process start to the first presented frame of the game window, measured
// from outside, on the engine check screen and on the loading scene (both
// named, so a change of the default scene does not move the figures), against the floor: a bare SDL program that
// opens the same window, creates the same renderer and presents one frame.
// Both print "first frame presented" once they have shown their first
// frame; they run in turn (the two game screens, floor, the fourth below; each round in a
// new order), so a drift of the machine's
// speed reaches both alike. Figures: the medians, the median of the
// pairwise ratios (target <= 1.10) and the peak resident memory of each
// (target: the game <= the floor + 15 MB). A third program, the floor that
// also draws one textured quad, runs in the same turns: how much of the gap
// any first frame that draws pays the driver, apart from the game's own.
// Needs a display (run under Xvfb when there is none).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/support/GameProcess.h"

namespace {

struct Run {
    double ms = -1;
    double peakMb = 0;
};

Run OneRun(const std::vector<std::string>& argv) {
    const auto t0 = std::chrono::steady_clock::now();
    const qvbench::GameProcess child = qvbench::GameProcess::Start(argv);
    if (child.pid < 0) return {};
    Run run;
    if (child.WaitFor(qvbench::kFirstFrame))
        run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    child.Drain();
    close(child.log);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    run.peakMb = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One program's figures over the runs.
struct Series {
    const char* name;
    std::vector<std::string> argv;
    std::vector<double> ms, mb;

    double Min() const { return *std::min_element(ms.begin(), ms.end()); }
    double Max() const { return *std::max_element(ms.begin(), ms.end()); }
};

} // namespace

int main(int argc, char** argv) {
    const std::string exe = argc > 1 && *argv[1] ? argv[1] : std::string(QV_BINARY_DIR) + "/desktop/qorvane";
    const std::string floorExe = argc > 2 && *argv[2] ? argv[2] : std::string(QV_BINARY_DIR) + "/bench/bare_window";
    const int runs = argc > 3 ? std::atoi(argv[3]) : 12;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display (e.g. xvfb-run -a %s)\n", argv[0]);
        return 2;
    }
    char tmpl[] = "/tmp/qv_startup_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) return 1;
    // The check screen shows every script the game's texts use; the loading scene is what a
    // player sees first, in the language in force.
    Series game{"game, check screen", {exe, "--frames", "2", "--data-dir", dir, "--scene", "check"}, {}, {}};
    Series loading{"game, loading scene", {exe, "--frames", "2", "--data-dir", dir, "--scene", "scene_loading"}, {}, {}};
    Series bare{"floor", {floorExe}, {}, {}};
    Series drawn{"floor drawing one sprite", {floorExe, "--draw"}, {}, {}};
    const std::vector<Series*> all = {&game, &loading, &bare, &drawn};
    // Warm the file cache; the game's first run also creates its store.
    for (const Series* s : all) OneRun(s->argv);
    std::vector<double> ratios, loadingRatios, drawnRatios;
    // Each round runs the programs in another order, so each follows every other about as often:
    // the X server is still busy with the one before, more after a game than after the floor.
    // (Turning one order round would keep every program behind the same one.)
    std::mt19937 shuffle(20261228);
    std::vector<Series*> order = all;
    for (int i = 0; i < runs; ++i) {
        std::shuffle(order.begin(), order.end(), shuffle);
        for (Series* s : order) {
            const Run r = OneRun(s->argv);
            if (r.ms < 0) {
                std::fprintf(stderr, "run %d: %s never presented a frame\n", i, s->name);
                return 1;
            }
            s->ms.push_back(r.ms);
            s->mb.push_back(r.peakMb);
        }
        ratios.push_back(game.ms.back() / bare.ms.back());
        loadingRatios.push_back(loading.ms.back() / bare.ms.back());
        drawnRatios.push_back(game.ms.back() / drawn.ms.back());
    }
    std::printf("startup to first presented frame, %d interleaved runs each:\n", runs);
    for (const Series* s : all)
        std::printf("  %-25s median %.1f ms (min %.1f, max %.1f), peak RSS %.1f MB\n", s->name, Median(s->ms), s->Min(),
                    s->Max(), Median(s->mb));
    for (const Series* s : {&game, &loading}) {
        const std::vector<double>& r = s == &game ? ratios : loadingRatios;
        std::printf("  %s / floor: median ratio %.2f (min %.2f, max %.2f; target <= 1.10)\n", s->name, Median(r),
                    *std::min_element(r.begin(), r.end()), *std::max_element(r.begin(), r.end()));
        std::printf("  %s peak RSS %.1f MB, floor %.1f MB, difference %.1f MB (target <= 15 MB)\n", s->name,
                    Median(s->mb), Median(bare.mb), Median(s->mb) - Median(bare.mb));
    }
    std::printf("  of which a first drawing frame costs any program: %.1f ms, %.1f MB (the floor drawing one sprite);\n"
                "  check screen / floor drawing one sprite: median ratio %.2f, difference %.1f MB\n",
                Median(drawn.ms) - Median(bare.ms), Median(drawn.mb) - Median(bare.mb), Median(drawnRatios),
                Median(game.mb) - Median(drawn.mb));
    std::system((std::string("rm -rf '") + dir + "'").c_str());
    return 0;
}
