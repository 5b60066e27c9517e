// The mall text table: one lookup by id in the current language (budget 30 ns; any screen may
// look texts up on every refresh) and building the table at first use (budget 1 ms).
// Printed before the timings: the peak resident memory of a fresh process before and after it
// builds the table and reads every English text, and, given a display, of the game showing the
// mall check scene in English only and in five scripts: fonts load only for scripts on screen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/app/Language.h"
#include "game/app/MultiLanguage.h"
#include "game/text/MallTextTable.h"

namespace {

void BM_MallLookup(benchmark::State& state) {
    Language::currentLanguage = static_cast<int>(state.range(0));
    MultiLanguage::GetLanguageStringById(1);
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MultiLanguage::GetLanguageStringById(id).data());
        id = id == 347 ? 1 : id + 1;
    }
    Language::Reset();
    state.counters["budget_ns"] = 30;
}
// Japanese, and a card-side language without a mall column (read in English).
BENCHMARK(BM_MallLookup)->Arg(6)->Arg(20);

void BM_MallTableBuild(benchmark::State& state) {
    for (auto _ : state) {
        const TextGrid grid = MallTextTable::Build();
        benchmark::DoNotOptimize(grid.Cell(347, 16).data());
    }
    state.counters["budget_ms"] = 1;
}
BENCHMARK(BM_MallTableBuild)->Unit(benchmark::kMicrosecond);

// Runs `work` in a child process and returns the child's peak resident memory.
template <class Work>
long PeakKbOfAChild(Work work) {
    const pid_t pid = fork();
    if (pid == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
    return usage.ru_maxrss;
}

long PeakKbOfTheGame(const char* scene) {
    const std::string exe = std::string(QV_BINARY_DIR) + "/desktop/qorvane";
    char dir[] = "/tmp/qv_mall_text_XXXXXX";
    if (!mkdtemp(dir)) return -1;
    const long kb = PeakKbOfAChild([&] {
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(exe.c_str(), exe.c_str(), "--frames", "10", "--data-dir", dir, "--scene", scene,
              static_cast<char*>(nullptr));
    });
    std::system((std::string("rm -rf '") + dir + "'").c_str());
    return kb;
}

void PrintMemory() {
    const long without = PeakKbOfAChild([] {});
    const long with = PeakKbOfAChild([] {
        size_t bytes = 0;
        for (int id = 0; id <= 347; ++id) bytes += MultiLanguage::GetLanguageStringById(id).size();
        benchmark::DoNotOptimize(bytes);
    });
    std::printf("peak RSS of a process in English: %ld KB without the mall text table, %ld KB with it (+%ld KB)\n",
                without, with, with - without);
    if (!std::getenv("DISPLAY")) {
        std::printf("no display: the game's peak RSS is not measured (run under xvfb-run -a)\n");
        return;
    }
    const long english = PeakKbOfTheGame("mall_texts_en");
    const long scripts = PeakKbOfTheGame("mall_texts");
    std::printf("peak RSS of the game: %ld KB with mall texts in English, %ld KB with en, ar, ja, hi, ru on screen\n",
                english, scripts);
}

} // namespace

int main(int argc, char** argv) {
    PrintMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
