#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/platform/Random.h"
#include "game/app/DataUtil.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelDeck.h"
#include "tools/solver/DealSolver.h"

namespace {

constexpr int kDealAttempts = 40;
constexpr int kShuffleSample = 6;
constexpr std::size_t kStateBudget = 300000;
constexpr int kLevelCount = 260;

int CardsOf(int level) {
    // About 12 at the start and 40 at the end, a lighter level after every ninth.
    int cards = 12 + (level - 1) * 28 / (kLevelCount - 1);
    if (level % 10 == 0) cards -= 3;
    return cards;
}

int IdOf(const CardModel& m) {
    if (m.cardType == CardType::joker) return LevelDeck::kJokerId;
    return static_cast<int>(m.cardKind) * 13 + m.number;
}

std::string DeckLine(const LevelDataManager& levels) {
    std::string line = "{666,\t";
    for (const auto& m : levels.talbleCardList)
        if (m->number != -1) line += std::to_string(IdOf(*m)) + ", ";
    for (const auto& m : levels.handCardList) line += std::to_string(IdOf(*m)) + ", ";
    return line + "},";
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Serves one level's file and deck text from memory, scrambled as the packaged ones are.
class MemoryLevel {
public:
    explicit MemoryLevel(int level) : level(level) {
        DataUtil::SetAssetReader([this](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(path);
            if (it == assets.end()) return std::nullopt;
            return it->second;
        });
    }
    ~MemoryLevel() { DataUtil::SetAssetReader({}); }
    void Put(const std::string& xml, const std::string& deck) {
        const std::vector<std::uint8_t> plain = Bytes(xml);
        assets[LevelDataManager::LevelFilePath(level)] =
            Bytes(DataUtil::GetEncryptString(std::span<const std::uint8_t>(plain)));
        if (deck.empty()) assets.erase(LevelDataManager::DeckTextPath(level));
        else assets[LevelDataManager::DeckTextPath(level)] = Bytes(DataUtil::GetEncryptString(std::string_view(deck)));
        // A fresh parse: the held level would otherwise be kept.
        LevelDataManager::Instance().parseLevel = 0;
    }

private:
    int level;
    std::map<std::string, std::vector<std::uint8_t>> assets;
};

DealSolver::Verdict SolveBuilt(int level) {
    LevelDataManager& levels = LevelDataManager::Instance();
    DealSolver solver;
    solver.stateBudget = kStateBudget;
    return solver.Solve(DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level)));
}

} // namespace

LevelGenerator::Plan LevelGenerator::PlanOf(int level) {
    Plan p;
    p.shape = static_cast<TableLayouts::Shape>(level % static_cast<int>(TableLayouts::Shape::Count));
    const int cards = CardsOf(level);
    p.slots = TableLayouts::Make(p.shape, cards);
    p.codes.assign(p.slots.size(), kPlain);
    const int n = static_cast<int>(p.slots.size());
    // One new obstacle kind at a time, first on a level of its own with a guided step.
    const int kind = level < 5 ? 0 : 1 + (level - 5) % 7;
    const bool first = level >= 5 && level < 12;
    switch (kind) {
    case 1: p.codes[n - 1] = kBandage; p.codes[n - 3] = kBandage; p.kinds = "bandage"; break;
    case 2: p.codes[1] = kVineGreen; p.codes[n - 2] = kMossGreen; p.kinds = "moss+vine"; break;
    case 3:
        p.codes[n - 2] = kLeaves;
        p.codes[n - 4] = kLeaves;
        p.leavesLayer = 1;
        p.kinds = "leaves";
        break;
    case 4: p.codes[n / 2] = kUpper; p.codes[n - 1] = kLower; p.kinds = "triangles"; break;
    case 5: p.codes[0] = kLetter; p.codes[n - 1] = kKey; p.kinds = "letters"; break;
    case 6: p.codes[n / 2] = kFillSpade; p.kinds = "suit-fill"; break;
    default: p.kinds = "-"; break;
    }
    p.guideSteps = first && kind != 0 && kind != 7 ? 1 : 0;
    p.turnovers = level < 8 ? 0 : 1;
    // Deck flags: spades and hearts early, all four suits later; as many numbers as make pairs
    // for about half the table.
    p.gens.assign(17, 0);
    const bool four = level >= 30;
    p.gens[1] = 1;
    p.gens[2] = 1;
    if (four) p.gens[0] = p.gens[3] = 1;
    const int suits = four ? 4 : 2;
    const int numbers = std::clamp(n / (2 * suits), 2, 13);
    for (int k = 0; k < numbers; ++k) p.gens[4 + (level * 5 + k * 3) % 13] = 1;
    return p;
}

std::string LevelGenerator::Xml(const Plan& p, int t0, int t1, int t2) {
    const int scaleCode = p.slots.size() > 24 ? 4 : 0;
    std::string grid = "0,0,0,0,0," + std::to_string(scaleCode) + ",0,\n";
    for (std::size_t i = 0; i < p.slots.size(); ++i) {
        const TableLayouts::Slot& s = p.slots[i];
        grid += std::to_string(p.codes[i]) + ",0,0," + std::to_string(s.y + 746) + "," + std::to_string(s.x + 360) + "," +
                std::to_string(s.angle) + ",0,\n";
    }
    grid += "0,0,0,0,0,0,0";
    std::string gens;
    for (int g : p.gens) gens += (gens.empty() ? "" : ",") + std::to_string(g);
    std::string xml = "<Root>\n<LevelData>\n" + grid + "\n</LevelData>\n<StageData>0,0,0," + std::to_string(p.turnovers) +
                      ",0,0,0,0,0," + std::to_string(t0) + "," + std::to_string(t1) + "," + std::to_string(t2) +
                      ",0,2</StageData>\n<GenData>" + gens + "</GenData>\n";
    if (p.guideSteps > 0) xml += "<GuideStep>" + std::to_string(p.guideSteps) + "</GuideStep>\n";
    if (p.leavesLayer > 0) xml += "<LeavesLayer>" + std::to_string(p.leavesLayer) + "</LeavesLayer>\n";
    return xml + "</Root>\n";
}

LevelGenerator::Level LevelGenerator::Generate(int level) {
    Level out;
    out.number = level;
    const Plan plan = PlanOf(level);
    MemoryLevel assets(level);
    LevelDataManager& levels = LevelDataManager::Instance();
    // Targets wait for the solver; these only let the file parse.
    assets.Put(Xml(plan, 1, 2, 3), "");
    levels.AddOneLevelPlayTimes(level);

    DealSolver::Verdict first;
    int won = 0, sampled = 0;
    for (int attempt = 0; attempt < kDealAttempts && (!first.winnable || sampled < kShuffleSample); ++attempt) {
        engine::Random::Seed(static_cast<std::uint32_t>(level * 1000 + attempt));
        if (!levels.GenarateLevelData(level)) break;
        const DealSolver::Verdict v = SolveBuilt(level);
        if (!v.decided) continue;
        if (sampled < kShuffleSample) {
            ++sampled;
            won += v.winnable ? 1 : 0;
        }
        if (v.winnable && !first.winnable) {
            first = v;
            out.deckLine = DeckLine(levels);
        }
    }
    char line[256];
    if (!first.winnable) {
        std::snprintf(line, sizeof line, "level %3d: %2zu cards %-9s %-10s no winnable deal found", level,
                      plan.slots.size(), TableLayouts::NameOf(plan.shape), plan.kinds.c_str());
        out.report = line;
        return out;
    }
    // Any win earns the first star; the third asks for half the way from the worst to the best.
    const int t0 = std::max(1, first.worst * 3 / 4);
    int t2 = first.worst + (first.best - first.worst) / 2;
    int t1 = (t0 + t2) / 2;
    if (t1 <= t0 || t2 <= t1) {
        t1 = t0 + 1;
        t2 = std::max(t1 + 1, first.best);
    }
    out.xml = Xml(plan, t0, t1, t2);
    out.ok = t2 <= first.best;
    std::snprintf(line, sizeof line, "level %3d: %2zu cards %-9s %-10s fixed deck %d..%d, %d/%d shuffles winnable, stars %d %d %d",
                  level, plan.slots.size(), TableLayouts::NameOf(plan.shape), plan.kinds.c_str(), first.worst,
                  first.best, won, sampled, t0, t1, t2);
    out.report = line;
    return out;
}
