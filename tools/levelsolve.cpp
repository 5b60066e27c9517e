// Solves a packaged level's deal and prints whether it can be cleared, with its best and worst
// clearing scores (run from a folder whose assets/ holds the levels).
//   levelsolve LEVEL               the deal of the level's first play
//   levelsolve LEVEL --shuffled N  N shuffled deals, and the share that can be cleared
//   levelsolve LEVEL --find-deck   the first shuffled deal that can be cleared, as a deck-text line
// With --plain DIR last, the level's plain file and deck text are read from DIR (as the generator
// writes them) instead of the packaged assets.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/DataUtil.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/solver/DealSolver.h"

namespace {

constexpr int kFindAttempts = 1000;

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Serves the plain sources of `dir`, scrambled as the packaged assets are.
void ReadPlainFrom(const std::string& dir, int level) {
    DataUtil::SetAssetReader([dir, level](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        char name[16];
        std::snprintf(name, sizeof name, "level%03d.xml", level);
        std::optional<std::string> scrambled;
        if (path == LevelDataManager::LevelFilePath(level)) {
            if (auto text = ReadText(dir + "/" + name))
                scrambled = DataUtil::GetEncryptString(std::span<const std::uint8_t>(
                    reinterpret_cast<const std::uint8_t*>(text->data()), text->size()));
        } else if (path == LevelDataManager::DeckTextPath(level)) {
            if (auto text = ReadText(dir + "/level" + std::to_string(level) + ".txt"))
                scrambled = DataUtil::GetEncryptString(std::string_view(*text));
        }
        if (!scrambled) return std::nullopt;
        return std::vector<std::uint8_t>(scrambled->begin(), scrambled->end());
    });
}

DealSolver::Verdict SolveBuilt(LevelDataManager& levels, int level) {
    DealSolver solver = LevelGenerator::Solver();
    return solver.Solve(DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: levelsolve LEVEL [--shuffled N | --find-deck] [--plain DIR]\n", stderr);
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const std::string mode = argc >= 3 ? argv[2] : "";
    const int shuffled = mode == "--shuffled" && argc >= 4 ? std::atoi(argv[3]) : 0;
    const bool findDeck = mode == "--find-deck";
    // Play counts stay in memory: solving never touches a player's saved data.
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    if (argc >= 4 && std::string(argv[argc - 2]) == "--plain") ReadPlainFrom(argv[argc - 1], level);
    engine::Random::Seed(static_cast<std::uint32_t>(level));
    LevelDataManager& levels = LevelDataManager::Instance();
    // Play number 0 takes the fixed deck; a later play shuffles.
    if (shuffled > 0 || findDeck) levels.AddOneLevelPlayTimes(level);
    const int deals = findDeck ? kFindAttempts : shuffled > 0 ? shuffled : 1;
    int won = 0;
    for (int d = 0; d < deals; ++d) {
        if (!levels.GenarateLevelData(level)) {
            std::fprintf(stderr, "level %d cannot be built\n", level);
            return 1;
        }
        const DealSolver::Verdict v = SolveBuilt(levels, level);
        if (findDeck) {
            if (!v.winnable) continue;
            std::printf("%s\n", LevelGenerator::DeckLine(levels).c_str());
            return 0;
        }
        won += v.winnable ? 1 : 0;
        std::printf("level %d deal %d: %s best %d worst %d%s (%zu states, %zu moves)\n", level, d,
                    !v.decided ? "undecided" : v.winnable ? "winnable" : "lost", v.best, v.worst,
                    v.exact ? "" : " (bounds)", v.states, v.line.size());
    }
    if (findDeck) {
        std::fprintf(stderr, "level %d: no winnable deal in %d shuffles\n", level, kFindAttempts);
        return 1;
    }
    if (shuffled > 0) std::printf("level %d: %d of %d deals winnable\n", level, won, deals);
    return 0;
}
