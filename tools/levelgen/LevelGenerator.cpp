#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/platform/Random.h"
#include "game/app/DataUtil.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelDeck.h"
#include "game/cardgame/board/LevelFile.h"

namespace {

using Kind = LevelGenerator::Kind;

constexpr int kDealAttempts = 60;
constexpr int kShuffleSample = 8;
// Each easing takes cards, obstacles and difficulty down a step when no deal of a plan is won.
constexpr int kEasings = 5;
constexpr int kMostTurnovers = 3;
constexpr int kOpenShapesUntil = 20;
constexpr std::size_t kClearBudget = 40000;
constexpr std::size_t kScoreBudget = 30000;
constexpr int kFirstLevels[] = {5, 9, 13, 18, 24, 31, 40, 50};
// Deck flag of each suit-fill card's suit, in code order (spades, hearts, clubs, diamonds).
constexpr int kFlagOfFill[] = {1, 2, 0, 3};

// A level's own dice: the same level always rolls the same numbers, whatever ran before it.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    int Below(int n) {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return n <= 0 ? 0 : static_cast<int>(z % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state;
};

bool IsHard(int level) { return level % 10 == 0; }
bool IsRest(int level) { return level % 10 == 1 && level > 1; }

// The share of shuffled deals that should be won: nearly all at first, about half at the end,
// less on a hard level and more on the rest after it.
double WantedShare(int level) {
    double share = 0.9 - 0.4 * level / LevelGenerator::kLevelCount;
    if (IsHard(level)) share -= 0.2;
    if (IsRest(level)) share += 0.1;
    return std::clamp(share, 0.3, 0.95);
}

std::optional<Kind> IntroducedAt(int level) {
    for (int k = 0; k < static_cast<int>(Kind::Count); ++k)
        if (kFirstLevels[k] == level) return static_cast<Kind>(k);
    return std::nullopt;
}

int CardsOf(int level, int easing) {
    // About 12 at the start and 40 at the end, a harder one every tenth and a rest after it.
    int cards = 12 + (level - 1) * 28 / (LevelGenerator::kLevelCount - 1);
    if (IsHard(level)) cards += 3;
    if (IsRest(level)) cards -= 4;
    if (IntroducedAt(level)) cards -= 2;
    return std::clamp(cards - 2 * easing, 10, 44);
}

// 0 for the first levels, 1 for the last; hard levels a step up, rests and new kinds a step down.
double DifficultyOf(int level, int easing) {
    double d = static_cast<double>(level) / LevelGenerator::kLevelCount;
    if (IsHard(level)) d += 0.2;
    if (IsRest(level)) d -= 0.15;
    if (IntroducedAt(level)) d -= 0.2;
    return std::clamp(d - 0.25 * easing, 0.0, 1.2);
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Serves one level's file from memory, scrambled as the packaged ones are, with no deck text:
// every build then shuffles.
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
    MemoryLevel(const MemoryLevel&) = delete;
    MemoryLevel& operator=(const MemoryLevel&) = delete;
    void Put(const std::string& xml) {
        const std::vector<std::uint8_t> plain = Bytes(xml);
        assets[LevelDataManager::LevelFilePath(level)] =
            Bytes(DataUtil::GetEncryptString(std::span<const std::uint8_t>(plain)));
        // A fresh parse: the held level would otherwise be kept.
        LevelDataManager::Instance().parseLevel = 0;
    }

private:
    int level;
    std::map<std::string, std::vector<std::uint8_t>> assets;
};

// `count` distinct plain slots between `from` and `to` (deal order), fewer when not enough.
std::vector<int> PickSlots(Dice& dice, const std::vector<int>& codes, int from, int to, int count) {
    std::vector<int> free;
    for (int i = std::max(from, 0); i < std::min(to, static_cast<int>(codes.size())); ++i)
        if (codes[i] == LevelGenerator::kPlain) free.push_back(i);
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count && !free.empty()) {
        const int k = dice.Below(static_cast<int>(free.size()));
        out.push_back(free[k]);
        free.erase(free.begin() + k);
    }
    return out;
}

// Whether the cards of two slots of a plan overlap on the table.
bool Overlap(const LevelGenerator::Plan& p, int a, int b) {
    auto model = [&](int i) {
        CardModel m;
        m.pos = {static_cast<float>(p.slots[i].x), static_cast<float>(p.slots[i].y)};
        m.angle = static_cast<float>(p.slots[i].angle);
        m.scale = LevelFile::ScaleOfCode(p.scaleCode);
        return m;
    };
    return CardCover::Overlaps(model(a), model(b)) || CardCover::Overlaps(model(b), model(a));
}

void Mark(std::vector<int>& codes, const std::vector<int>& slots, int code) {
    for (int s : slots) codes[s] = code;
}

} // namespace

std::string LevelGenerator::DeckLine(const LevelDataManager& levels) {
    auto id = [](const CardModel& m) {
        return m.cardType == CardType::joker ? LevelDeck::kJokerId : static_cast<int>(m.cardKind) * 13 + m.number;
    };
    std::string line = "{666,\t";
    for (const auto& m : levels.talbleCardList)
        if (m->number != -1) line += std::to_string(id(*m)) + ", ";
    for (const auto& m : levels.handCardList) line += std::to_string(id(*m)) + ", ";
    return line + "},";
}

int LevelGenerator::FirstLevelOf(Kind kind) { return kFirstLevels[static_cast<int>(kind)]; }

const char* LevelGenerator::NameOf(Kind kind) {
    switch (kind) {
    case Kind::Bandage: return "bandage";
    case Kind::Moss: return "moss";
    case Kind::Leaves: return "leaves";
    case Kind::Triangles: return "triangles";
    case Kind::Letters: return "letters";
    case Kind::SuitFill: return "suit-fill";
    case Kind::MossRed: return "red-moss";
    case Kind::LettersRed: return "red-letters";
    case Kind::Count: break;
    }
    return "?";
}

DealSolver LevelGenerator::Solver() {
    DealSolver solver;
    solver.stateBudget = kClearBudget;
    solver.scoreBudget = kScoreBudget;
    return solver;
}

std::array<int, 3> LevelGenerator::Targets(int floor, int best) {
    auto down5 = [](int x) { return x >= 5 ? x / 5 * 5 : x; };
    // Any win earns the first star; the third asks for a good part of the way to the best line.
    int t0 = std::max(0, down5(floor - 1));
    int t2 = down5(floor + (best - floor) * 9 / 20);
    int t1 = down5((t0 + t2) / 2);
    if (t1 <= t0) t1 = t0 + 1;
    if (t2 <= t1) t2 = t1 + 1;
    if (t2 >= best) {
        t2 = best - 1;
        t1 = std::min(t1, t2 - 1);
        t0 = std::min(t0, t1 - 1);
    }
    return {t0, t1, t2};
}

void LevelGenerator::PlaceObstacles(int level, int easing, Plan& p) {
    Dice dice(static_cast<std::uint64_t>(level) * 7919 + 17);
    const int n = static_cast<int>(p.codes.size());
    const bool intro = IntroducedAt(level).has_value();
    // One of each early on, more as the levels go.
    const int amount = intro ? 1 : std::max(1, 1 + level / 60 - easing);
    // A new kind shows itself among the cards dealt last, on top, where the way can be shown.
    const int shown = intro ? n - n / 3 : 0;
    for (Kind kind : p.kinds) {
        switch (kind) {
        case Kind::Bandage: Mark(p.codes, PickSlots(dice, p.codes, shown, n, amount + 1), kBandage); break;
        case Kind::Moss:
        case Kind::MossRed: {
            const bool red = kind == Kind::MossRed;
            // Vines low in the deal and moss high, so no moss lies under its own vine.
            Mark(p.codes, PickSlots(dice, p.codes, 0, n / 2, amount + 1), red ? kVineRed : kVineGreen);
            Mark(p.codes, PickSlots(dice, p.codes, n / 2, n, std::max(1, (amount + 1) / 2)), red ? kMossRed : kMossGreen);
            break;
        }
        case Kind::Leaves:
            Mark(p.codes, PickSlots(dice, p.codes, shown, n, amount + 1), kLeaves);
            p.leavesLayer = intro ? 1 : 1 + (level > 80 ? 1 : 0) + (level > 180 ? 1 : 0);
            break;
        case Kind::Triangles: {
            // Both halves among the last cards dealt, and never one half over the other: a half
            // under its partner could never meet it.
            const int from = n - n / 3;
            const std::vector<int> upper = PickSlots(dice, p.codes, from, n, amount);
            Mark(p.codes, upper, kUpper);
            std::vector<int> lower;
            for (int slot : PickSlots(dice, p.codes, from, n, n)) {
                if (lower.size() == upper.size()) break;
                if (std::none_of(upper.begin(), upper.end(), [&](int u) { return Overlap(p, u, slot); })) lower.push_back(slot);
            }
            Mark(p.codes, lower, kLower);
            // As many lower halves as upper ones: every half has its partner.
            for (std::size_t k = lower.size(); k < upper.size(); ++k) p.codes[upper[k]] = kPlain;
            break;
        }
        case Kind::Letters:
        case Kind::LettersRed: {
            const bool red = kind == Kind::LettersRed;
            // Letters low in the deal and keys high, as many keys as letters: no key lies under
            // a letter of its colour.
            const std::vector<int> letters = PickSlots(dice, p.codes, 0, n / 2, amount);
            Mark(p.codes, letters, red ? kLetterRed : kLetter);
            Mark(p.codes, PickSlots(dice, p.codes, n / 2, n, static_cast<int>(letters.size())), red ? kKeyRed : kKey);
            break;
        }
        case Kind::SuitFill: {
            // Only suits the deck holds.
            std::vector<int> fills;
            for (int f = 0; f < 4; ++f)
                if (p.gens[kFlagOfFill[f]] == 1) fills.push_back(kFillSpade + f);
            for (int slot : PickSlots(dice, p.codes, shown, n, std::max(1, (amount + 1) / 2)))
                p.codes[slot] = fills[dice.Below(static_cast<int>(fills.size()))];
            break;
        }
        case Kind::Count: break;
        }
    }
    // Letter counts can come up short when slots run out; a letter without a key is taken back.
    for (auto [key, letter] : {std::pair{kKey, kLetter}, std::pair{kKeyRed, kLetterRed}}) {
        int keys = static_cast<int>(std::count(p.codes.begin(), p.codes.end(), key));
        for (int& c : p.codes)
            if (c == letter && keys-- <= 0) c = kPlain;
    }
}

void LevelGenerator::ChooseDeck(int level, int easing, Plan& p) {
    const double d = DifficultyOf(level, easing);
    // Spades and hearts first, then clubs, then all four suits.
    p.gens.assign(LevelFile::kGenCount, 0);
    p.gens[1] = p.gens[2] = 1;
    if (level >= 16) p.gens[0] = 1;
    if (level >= 60) p.gens[3] = 1;
    const int suits = static_cast<int>(std::count(p.gens.begin(), p.gens.begin() + 4, 1));
    // More numbers make fewer partners for each card.
    const int cards = static_cast<int>(p.slots.size());
    const double pairs = cards * (0.25 + 0.35 * d);
    const int numbers = std::clamp(static_cast<int>(std::lround(pairs / suits)), 2, 13);
    for (int k = 0; k < numbers; ++k) p.gens[4 + (level * 5 + k * 3) % 13] = 1;
}

LevelGenerator::Plan LevelGenerator::PlanOf(int level, int easing) {
    Plan p;
    const int cards = CardsOf(level, easing);
    // The open shapes first; fans, and tables in three layers, cover more and come later.
    using S = TableLayouts::Shape;
    static constexpr S kEarly[] = {S::Pyramid, S::Wall, S::Piles, S::TwoLayers, S::Ring};
    static constexpr S kAll[] = {S::Pyramid, S::Wall, S::Fan, S::Ring, S::Piles, S::TwoLayers, S::ThreeLayers};
    // From the second easing on, a table that opens up more.
    p.shape = level <= kOpenShapesUntil || IntroducedAt(level) || easing >= 2 ? kEarly[(level - 1 + easing) % std::size(kEarly)]
                                                                              : kAll[(level - 1) % std::size(kAll)];
    p.scaleCode = cards <= 16 ? 0 : cards <= 26 ? 2 : 4;
    p.slots = TableLayouts::Make(p.shape, cards, LevelFile::ScaleOfCode(p.scaleCode));
    p.codes.assign(p.slots.size(), kPlain);
    ChooseDeck(level, easing, p);

    // A new kind comes alone, with the way shown; later levels mix the kinds met so far, the
    // newest most often while it is fresh.
    if (const std::optional<Kind> fresh = IntroducedAt(level)) {
        p.kinds = {*fresh};
        p.guideSteps = 2;
    } else {
        std::vector<Kind> known;
        for (int k = 0; k < static_cast<int>(Kind::Count); ++k)
            if (kFirstLevels[k] < level) known.push_back(static_cast<Kind>(k));
        Dice dice(static_cast<std::uint64_t>(level) * 104729 + 3);
        const int want = known.empty() ? 0 : IsRest(level) ? 1 : std::min<int>(known.size(), 1 + level / 70 + dice.Below(2));
        if (!known.empty() && level - FirstLevelOf(known.back()) <= 3) p.kinds.push_back(known.back());
        while (static_cast<int>(p.kinds.size()) < want) {
            const Kind k = known[dice.Below(static_cast<int>(known.size()))];
            if (std::find(p.kinds.begin(), p.kinds.end(), k) == p.kinds.end()) p.kinds.push_back(k);
        }
    }
    // The last easings keep only the kind a level is most about, and then none: a level is
    // shipped won on its first play whatever it takes.
    if (easing >= kEasings - 2 && p.kinds.size() > 1) p.kinds.resize(1);
    if (easing >= kEasings - 1) p.kinds.clear();
    PlaceObstacles(level, easing, p);

    int numbered = 0;
    for (int c : p.codes) numbered += c != kLower && (c < kFillSpade || c > kFillSpade + 3) ? 1 : 0;
    const int pairs = static_cast<int>(std::count(p.gens.begin(), p.gens.begin() + 4, 1) *
                                       std::count(p.gens.begin() + 4, p.gens.end(), 1));
    // A stock that grows with the levels, smaller on a hard one: up to the computed range the
    // file gives the deck's size; past it the deck copies.
    const int stock = std::max(4, 6 + level / 26 + (IsRest(level) ? 2 : 0) - (IsHard(level) ? 2 : 0) + easing);
    if (level > LevelFile::kLastComputedCopiesLevel) p.copies = std::max(1, (numbered + stock + pairs - 1) / pairs - 1);
    else p.deckSize = numbered + stock;
    p.turnovers = level < 7 ? 0 : 1;
    return p;
}

std::string LevelGenerator::Xml(const Plan& p, const std::array<int, 3>& t) {
    std::string grid = "0,0,0,0,0," + std::to_string(p.scaleCode) + ",0,\n";
    for (std::size_t i = 0; i < p.slots.size(); ++i) {
        const TableLayouts::Slot& s = p.slots[i];
        grid += std::to_string(p.codes[i]) + ",0,0," + std::to_string(s.y + 746) + "," + std::to_string(s.x + 360) + "," +
                std::to_string(s.angle) + ",0,\n";
    }
    grid += "0,0,0,0,0,0,0";
    std::string gens;
    for (int g : p.gens) gens += (gens.empty() ? "" : ",") + std::to_string(g);
    std::string xml = "<Root>\n<LevelData>\n" + grid + "\n</LevelData>\n<StageData>0,0,0," + std::to_string(p.turnovers) +
                      ",0,0,0,0,0," + std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]) +
                      ",0," + std::to_string(p.copies) + "</StageData>\n<GenData>" + gens + "</GenData>\n";
    if (p.deckSize > 0) xml += "<PreData>" + std::to_string(p.deckSize) + "</PreData>\n";
    if (p.guideSteps > 0) xml += "<GuideStep>" + std::to_string(p.guideSteps) + "</GuideStep>\n";
    if (p.leavesLayer > 0) xml += "<LeavesLayer>" + std::to_string(p.leavesLayer) + "</LeavesLayer>\n";
    return xml + "</Root>\n";
}

std::string LevelGenerator::KindsOf(const Plan& p) {
    std::string out;
    for (Kind k : p.kinds) out += (out.empty() ? "" : "+") + std::string(NameOf(k));
    return out.empty() ? "-" : out;
}

LevelGenerator::Level LevelGenerator::Generate(int level) {
    Level out;
    out.number = level;
    MemoryLevel assets(level);
    LevelDataManager& levels = LevelDataManager::Instance();
    DealSolver solver = Solver();
    solver.scores = false;
    Plan plan;
    std::optional<DealSolver::Deal> firstDeal;
    int won = 0, sampled = 0;
    // Deal `attempt` of the plan as it is in `assets`; the shuffles are seeded by the level
    // and the attempt alone.
    auto deal = [&](int attempt) -> std::optional<DealSolver::Deal> {
        engine::Random::Seed(static_cast<std::uint32_t>(level * 1000 + attempt));
        if (!levels.GenarateLevelData(level)) return std::nullopt;
        return DealSolver::FromBuiltLevel(levels, plan.turnovers);
    };
    for (int easing = 0; easing < kEasings && !firstDeal; ++easing) {
        plan = PlanOf(level, easing);
        // As few turnover cards as let enough shuffled deals be won.
        for (;; ++plan.turnovers) {
            // Targets wait for the solver; these only let the file parse.
            assets.Put(Xml(plan, {1, 2, 3}));
            won = sampled = 0;
            firstDeal.reset();
            for (int attempt = 0; attempt < kShuffleSample; ++attempt) {
                const std::optional<DealSolver::Deal> d = deal(attempt);
                if (!d) break;
                const DealSolver::Verdict v = solver.Solve(*d);
                if (!v.decided) continue;
                ++sampled;
                won += v.winnable ? 1 : 0;
                if (v.winnable && !firstDeal) {
                    firstDeal = d;
                    out.deckLine = DeckLine(levels);
                }
            }
            if (plan.turnovers >= (level < kOpenShapesUntil ? kMostTurnovers - 1 : kMostTurnovers) || won >= WantedShare(level) * sampled)
                break;
        }
        for (int attempt = kShuffleSample; attempt < kDealAttempts && !firstDeal; ++attempt) {
            const std::optional<DealSolver::Deal> d = deal(attempt);
            if (d && solver.Solve(*d).winnable) {
                firstDeal = d;
                out.deckLine = DeckLine(levels);
            }
        }
    }
    char line[320];
    const int cards = static_cast<int>(plan.slots.size());
    if (!firstDeal) {
        std::snprintf(line, sizeof line, "level %3d: %2d cards %-8s %-24s no winnable deal found", level, cards,
                      TableLayouts::NameOf(plan.shape), KindsOf(plan).c_str());
        out.report = line;
        return out;
    }
    solver.scores = true;
    const DealSolver::Verdict first = solver.Solve(*firstDeal);
    const std::array<int, 3> t = Targets(solver.ScoreFloor(*firstDeal), first.best);
    out.xml = Xml(plan, t);
    out.proof = DealSolver::LineText(first.line);
    out.ok = first.winnable;
    std::snprintf(line, sizeof line,
                  "level %3d: %2d cards %-8s %-24s turnovers %d, fixed deck won %4d..%-4d%s, %d/%d shuffles won, stars %d %d %d",
                  level, cards, TableLayouts::NameOf(plan.shape), KindsOf(plan).c_str(), plan.turnovers, first.worst,
                  first.best, first.exact ? " " : "~", won, sampled, t[0], t[1], t[2]);
    out.report = line;
    return out;
}
