// Writes the plain level files and deck texts of levels FIRST to LAST into DIR (regen-levels
// scrambles them into assets/) and prints the report, one line per level, in level order. The
// best line found for each fixed deck goes into DIR/proofs.txt ("N: moves"), which the check
// of the shipped levels replays.
//   levelgen FIRST LAST DIR [JOBS]
// JOBS worker processes share the levels (each level's result depends on its number alone).
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

constexpr const char* kProofs = "proofs.txt";

// The proofs already written, so that generating some levels keeps the others'.
std::map<int, std::string> ReadProofs(const std::string& path) {
    std::map<int, std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) out[std::atoi(line.c_str())] = line.substr(colon + 2);
    }
    return out;
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Generates every `step`-th level from `first`, writing its files; each report line goes to
// `out` as "level<TAB>line<TAB>proof". The count of levels that could not be written.
int Work(int first, int last, int step, const std::string& dir, std::FILE* out) {
    // Play counts stay in memory: generating never touches a player's saved data.
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    int failed = 0;
    for (int level = first; level <= last; level += step) {
        const LevelGenerator::Level l = LevelGenerator::Generate(level);
        std::fprintf(out, "%d\t%s\t%s\n", level, l.report.c_str(), l.proof.c_str());
        std::fflush(out);
        char name[16];
        std::snprintf(name, sizeof name, "level%03d.xml", level);
        if (!l.ok || !Write(dir + "/" + name, l.xml) || !Write(dir + "/level" + std::to_string(level) + ".txt", l.deckLine + "\n"))
            ++failed;
    }
    return failed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: levelgen FIRST LAST DIR [JOBS]\n", stderr);
        return 2;
    }
    const int firstLevel = std::atoi(argv[1]);
    const int lastLevel = std::atoi(argv[2]);
    const std::string dir = argv[3];
    const int jobs = std::clamp(argc >= 5 ? std::atoi(argv[4]) : 1, 1, 64);
    std::vector<std::pair<pid_t, int>> workers;
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) {
            close(fds[0]);
            std::FILE* out = fdopen(fds[1], "w");
            const int failed = Work(firstLevel + k, lastLevel, jobs, dir, out);
            std::fclose(out);
            _exit(std::min(failed, 100));
        }
        close(fds[1]);
        workers.push_back({pid, fds[0]});
    }
    std::map<int, std::string> report;
    std::map<int, std::string> proofs = ReadProofs(dir + "/" + kProofs);
    int failed = 0;
    // Every worker's pipe is read as it fills: a worker blocked on a full pipe would hold up
    // its share of the levels.
    std::vector<pollfd> fds;
    std::vector<std::string> pending(workers.size());
    for (const auto& w : workers) fds.push_back({w.second, POLLIN, 0});
    for (std::size_t open = fds.size(); open > 0;) {
        if (poll(fds.data(), fds.size(), -1) < 0) return 1;
        for (std::size_t k = 0; k < fds.size(); ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            const ssize_t got = read(fds[k].fd, buf, sizeof buf);
            if (got <= 0) {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open;
                continue;
            }
            pending[k].append(buf, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending[k].find('\n')) != std::string::npos;) {
                const std::string line = pending[k].substr(0, end);
                pending[k].erase(0, end + 1);
                const std::size_t tab = line.find('\t');
                const std::size_t tab2 = line.find('\t', tab + 1);
                if (tab2 == std::string::npos) continue;
                const int level = std::atoi(line.c_str());
                report[level] = line.substr(tab + 1, tab2 - tab - 1) + "\n";
                proofs[level] = line.substr(tab2 + 1);
            }
        }
    }
    for (const auto& w : workers) {
        int status = 0;
        waitpid(w.first, &status, 0);
        failed += WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    for (const auto& [level, line] : report) std::fputs(line.c_str(), stdout);
    std::string proofText;
    for (const auto& [level, line] : proofs) proofText += std::to_string(level) + ": " + line + "\n";
    if (!Write(dir + "/" + kProofs, proofText)) ++failed;
    std::printf("%d of %d levels written\n", lastLevel - firstLevel + 1 - failed, lastLevel - firstLevel + 1);
    return failed == 0 ? 0 : 1;
}
