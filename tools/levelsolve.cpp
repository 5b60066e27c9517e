// Solves a packaged level's deal and prints whether it can be cleared, with its best and worst
// clearing scores (run from a folder whose assets/ holds the levels).
//   levelsolve LEVEL               the deal of the level's first play
//   levelsolve LEVEL --shuffled N  N shuffled deals, and the share that can be cleared
//   levelsolve LEVEL --find-deck   the first shuffled deal that can be cleared, as a deck-text line
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelDeck.h"
#include "tools/solver/DealSolver.h"

namespace {

constexpr int kFindAttempts = 1000;

int IdOf(const CardModel& m) {
    if (m.cardType == CardType::joker) return LevelDeck::kJokerId;
    return static_cast<int>(m.cardKind) * 13 + m.number;
}

// The built deal as a deck-text line: the numbered table cards in deal order, then the stock.
std::string DeckLine(const LevelDataManager& levels) {
    std::string line = "{666,\t";
    for (const auto& m : levels.talbleCardList)
        if (m->number != -1) line += std::to_string(IdOf(*m)) + ", ";
    for (const auto& m : levels.handCardList) line += std::to_string(IdOf(*m)) + ", ";
    return line + "},";
}

DealSolver::Verdict SolveBuilt(LevelDataManager& levels, int level) {
    DealSolver solver;
    return solver.Solve(DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: levelsolve LEVEL [--shuffled N | --find-deck]\n", stderr);
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const std::string mode = argc >= 3 ? argv[2] : "";
    const int shuffled = mode == "--shuffled" && argc >= 4 ? std::atoi(argv[3]) : 0;
    const bool findDeck = mode == "--find-deck";
    // Play counts stay in memory: solving never touches a player's saved data.
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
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
            std::printf("%s\n", DeckLine(levels).c_str());
            return 0;
        }
        won += v.winnable ? 1 : 0;
        std::printf("level %d deal %d: %s best %d worst %d (%zu states)\n", level, d, v.winnable ? "winnable" : "lost",
                    v.best, v.worst, v.states);
    }
    if (findDeck) {
        std::fprintf(stderr, "level %d: no winnable deal in %d shuffles\n", level, kFindAttempts);
        return 1;
    }
    if (shuffled > 0) std::printf("level %d: %d of %d deals winnable\n", level, won, deals);
    return 0;
}
