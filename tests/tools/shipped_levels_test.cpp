/*
 * Tests the levels from both ends: the packaged assets as the game loads them, and the generator
 * that produced them. The shipped-level tests drive the one LevelDataManager instance, where
 * parsing fills the held level, building fills the card lists, and the play count decides whether
 * a fixed deck or a shuffle is dealt, so the order of calls matters. Plain sources and proofs.txt,
 * read from the source tree, are what the packaged bytes and the solver's results are held
 * against. The last tests need no shipped level: they check the star target arithmetic and the
 * table shapes by themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "game/app/DataUtil.h"
#include "game/cardgame/LevelAssetsFixture.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/LevelCardCode.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelDeck.h"
#include "game/cardgame/board/LevelFile.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/TableLayouts.h"
#include "tools/solver/DealSolver.h"

namespace {

using Code = LevelGenerator::Code;
using Kind = LevelGenerator::Kind;

// The grid codes that show each obstacle kind.
std::set<int> CodesOf(Kind kind) {
    switch (kind) {
    case Kind::Bandage: return {Code::kBandage};
    case Kind::Moss: return {Code::kMossGreen, Code::kVineGreen};
    case Kind::Leaves: return {Code::kLeaves};
    case Kind::Triangles: return {Code::kUpper, Code::kLower};
    case Kind::Letters: return {Code::kKey, Code::kLetter};
    case Kind::SuitFill: return {6, 7, 8, 9};
    case Kind::MossRed: return {Code::kMossRed, Code::kVineRed};
    case Kind::LettersRed: return {Code::kKeyRed, Code::kLetterRed};
    case Kind::Count: break;
    }
    return {};
}

// A path that cannot be opened gives an empty string, not an error, so a missing source shows up
// later as a failed comparison or a missing proof.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Plain(int level, bool deck) {
    char name[32];
    // The two kinds of file are numbered differently: level 7 is level7.txt for the deck but
    // level007.xml for the grid.
    if (deck) std::snprintf(name, sizeof name, "level%d.txt", level);
    else std::snprintf(name, sizeof name, "level%03d.xml", level);
    return ReadFile(std::string(QV_SOURCE_DIR) + "/tools/levels/" + name);
}

// The generator's best line of each level's fixed deck.
std::map<int, std::string> Proofs() {
    std::map<int, std::string> out;
    std::istringstream in(ReadFile(std::string(QV_SOURCE_DIR) + "/tools/levels/proofs.txt"));
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(": ");
        // atoi stops at the colon, so "12: moves" is stored under 12 with the text after the
        // separator. Lines without ": " are skipped, and a repeated level keeps its last line.
        if (colon != std::string::npos) out[std::atoi(line.c_str())] = line.substr(colon + 2);
    }
    return out;
}

class ShippedLevelsTest : public qvtest::LevelAssetsFixture {
protected:
    void SetUp() override {
        LevelAssetsFixture::SetUp();
        // This comes after the base set-up so that the empty reader is the one in place when the
        // test body starts.
        DataUtil::SetAssetReader({});
    }
};

// Grid codes that count against each other, and the suit flag a suit-fill code needs.
void CheckObstacles(int level, const LevelFile& file, const std::vector<std::shared_ptr<CardModel>>& table) {
    // Looking up a code the level doesn't use yields 0, so the checks below hold without special
    // cases for levels that lack an obstacle.
    std::map<int, int> codes;
    for (int r = file.FirstCardRow(); r < file.EndCardRow(); ++r) ++codes[file.levelCards[r][0]];
    EXPECT_EQ(codes[LevelCardCode::kBlank], 0) << "level " << level << " has a blank card";
    EXPECT_EQ(codes[Code::kUpper], codes[Code::kLower]) << "level " << level << ": triangle halves";
    // Spare keys are allowed, but a letter without a key of its colour is not.
    EXPECT_GE(codes[Code::kKey], codes[Code::kLetter]) << "level " << level << ": grey keys";
    EXPECT_GE(codes[Code::kKeyRed], codes[Code::kLetterRed]) << "level " << level << ": red keys";
    // Suit-fill codes 6-9 are spades, hearts, clubs, diamonds: deck flags 1, 2, 0, 3.
    const int flagOfFill[] = {1, 2, 0, 3};
    // For example, a card with code 8 (fill 2, clubs) requires levelGens[0] to be 1.
    for (int fill = 0; fill < 4; ++fill)
        if (codes[6 + fill] > 0) EXPECT_EQ(file.levelGens[flagOfFill[fill]], 1) << "level " << level << ": suit-fill suit";
    // No key lies under a letter of its own colour.
    for (std::size_t k = 0; k < table.size(); ++k) {
        for (auto [key, letter] : {std::pair{CardTop::RemoveLetter, CardTop::Letter},
                                   std::pair{CardTop::RemoveLetterRed, CardTop::LetterRed}}) {
            if (!table[k]->Has(key)) continue;
            // Cards later in the table list lie on top of earlier ones, so only those after the
            // key can cover it. Overlaps takes the upper card first.
            for (std::size_t u = k + 1; u < table.size(); ++u)
                EXPECT_FALSE(table[u]->Has(letter) && CardCover::Overlaps(*table[u], *table[k]))
                    << "level " << level << ": key " << k << " under letter " << u;
        }
    }
}

// What every level the game ships must hold: it deals, its first play is a fixed deck the
// solver clears, its later shuffled decks are large enough, its targets rise with any win
// earning the first star, and its obstacles can be cleared.
void CheckLevel(int level, const std::map<int, std::string>& proofs) {
    LevelDataManager& levels = LevelDataManager::Instance();
    // A failed ASSERT leaves only this function, so the caller's loop still checks the remaining
    // levels.
    ASSERT_TRUE(levels.TryParseLevelXml(level)) << "level " << level;
    // This must be read before a play is counted, because the fixed deck is offered only for the
    // first play.
    EXPECT_GE(levels.GetLevelEditorData(level).size(), static_cast<std::size_t>(LevelDeck::kMinFixedEntries))
        << "level " << level << "'s first play has a fixed deck";
    ASSERT_TRUE(levels.GenarateLevelData(level)) << "level " << level << " deals";
    // The table cards exist only once the level is built, so this follows GenarateLevelData.
    CheckObstacles(level, *levels.HeldLevel(), levels.talbleCardList);

    DealSolver solver = LevelGenerator::Solver();
    solver.scores = false;
    // The deal is taken while the fixed deck is laid out; the shuffled build at the end replaces
    // the manager's cards.
    const DealSolver::Deal deal = DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level));
    EXPECT_TRUE(solver.Solve(deal).winnable) << "level " << level;
    // The generator's best line for the deal: it must still clear the table, and score enough.
    const std::optional<std::vector<DealSolver::Move>> proof = DealSolver::ParseLine(proofs.at(level));
    ASSERT_TRUE(proof) << "level " << level;
    const std::optional<int> best = solver.Replay(deal, *proof);
    ASSERT_TRUE(best) << "level " << level << ": its line no longer clears the table";
    const int t0 = levels.GetLevelTargetScore(level, 0);
    const int t1 = levels.GetLevelTargetScore(level, 1);
    const int t2 = levels.GetLevelTargetScore(level, 2);
    EXPECT_LT(t0, solver.ScoreFloor(deal)) << "level " << level << ": any win earns the first star";
    EXPECT_LT(t0, t1) << "level " << level;
    EXPECT_LT(t1, t2) << "level " << level;
    EXPECT_LT(t2, *best) << "level " << level << ": the third star can be reached";

    // Later plays shuffle the level's own deck, which must cover the table too.
    levels.AddOneLevelPlayTimes(level);
    // With one play counted the editor data is empty, which makes the next build shuffle instead
    // of using the fixed deck.
    EXPECT_TRUE(levels.GetLevelEditorData(level).empty()) << "level " << level;
    EXPECT_TRUE(levels.GenarateLevelData(level)) << "level " << level << "'s shuffled deck";
}

TEST_F(ShippedLevelsTest, EveryLevelIsWonOnItsFirstPlayWithFairTargets) {
    const std::map<int, std::string> proofs = Proofs();
    for (int level = 1; level <= LevelDataManager::kLevelCount; ++level) {
        // Unlike a failure inside CheckLevel, a failed ASSERT here ends the whole test.
        ASSERT_TRUE(DataUtil::ReadAsset(LevelDataManager::LevelFilePath(level))) << "level " << level << " is shipped";
        ASSERT_TRUE(proofs.count(level)) << "level " << level << " has its line";
        CheckLevel(level, proofs);
    }
}

TEST_F(ShippedLevelsTest, ObstacleKindsComeOneAtATimeWithTheWayShown) {
    LevelDataManager& levels = LevelDataManager::Instance();
    auto codesOf = [&](int level) {
        std::set<int> codes;
        // EXPECT is used because gtest's fatal assertions cannot appear in a function that returns
        // a value.
        EXPECT_TRUE(levels.TryParseLevelXml(level));
        const LevelFile& file = *levels.HeldLevel();
        for (int r = file.FirstCardRow(); r < file.EndCardRow(); ++r) codes.insert(file.levelCards[r][0]);
        return codes;
    };
    for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
        const Kind kind = static_cast<Kind>(k);
        const int first = LevelGenerator::FirstLevelOf(kind);
        const std::set<int> mine = CodesOf(kind);
        for (int level = 1; level < first; ++level)
            for (int code : codesOf(level))
                EXPECT_FALSE(mine.count(code)) << LevelGenerator::NameOf(kind) << " before its level, on " << level;
        // This call also leaves the introducing level parsed in the manager, which the guidSteps
        // check below reads. Parsing another level in between would test the wrong one.
        std::set<int> there = codesOf(first);
        EXPECT_TRUE(std::any_of(there.begin(), there.end(), [&](int c) { return mine.count(c) > 0; }))
            << LevelGenerator::NameOf(kind) << " on level " << first;
        // Once plain cards and the kind's own codes are taken out, anything left belongs to
        // another kind and breaks the rule.
        there.erase(Code::kPlain);
        for (int c : mine) there.erase(c);
        EXPECT_TRUE(there.empty()) << LevelGenerator::NameOf(kind) << " comes alone on level " << first;
        EXPECT_GT(levels.guidSteps, 0) << LevelGenerator::NameOf(kind) << "'s level shows the way";
    }
}

TEST_F(ShippedLevelsTest, PackagedFilesAreTheirPlainSources) {
    for (int level = 1; level <= LevelDataManager::kLevelCount; ++level) {
        const auto file = DataUtil::ReadAsset(LevelDataManager::LevelFilePath(level));
        const auto deck = DataUtil::ReadAsset(LevelDataManager::DeckTextPath(level));
        ASSERT_TRUE(file && deck) << "level " << level;
        const std::string xml = Plain(level, false);
        const std::vector<std::uint8_t> plainBytes(xml.begin(), xml.end());
        // The level file is scrambled through the byte-span overload and the deck text through the
        // string_view one, and each is compared whole with its packaged asset.
        EXPECT_EQ(std::string(file->begin(), file->end()),
                  DataUtil::GetEncryptString(std::span<const std::uint8_t>(plainBytes)))
            << "level " << level;
        EXPECT_EQ(std::string(deck->begin(), deck->end()), DataUtil::GetEncryptString(std::string_view(Plain(level, true))))
            << "level " << level;
    }
}

class GeneratedLevelsTest : public qvtest::LevelAssetsFixture {};

TEST_F(GeneratedLevelsTest, RegeneratingGivesTheShippedBytes) {
    // A level of each stretch of the curve: the first, a new kind, a rest after a hard one, and
    // one whose file names its deck copies. All of them: the generate-levels target.
    for (int level : {1, LevelGenerator::FirstLevelOf(Kind::Triangles), 71, 146}) {
        const LevelGenerator::Level l = LevelGenerator::Generate(level);
        // A level that could not be generated explains itself in its report, so that is printed.
        ASSERT_TRUE(l.ok) << l.report;
        EXPECT_EQ(l.xml, Plain(level, false)) << "level " << level;
        // The generator's deck line has no line end; levelgen adds it when writing the file.
        EXPECT_EQ(l.deckLine + "\n", Plain(level, true)) << "level " << level;
        EXPECT_EQ(l.proof, Proofs().at(level)) << "level " << level;
    }
}

TEST_F(GeneratedLevelsTest, TargetsRiseAndStayWithinTheScoresProved) {
    struct Case {
        int floor, best;
    };
    // Targets(60, 300) gives 55, 110, 165. The tight pairs exercise the squeeze below the best
    // score: Targets(5, 5) first reaches 4, 5, 6 and is then pulled down to 2, 3, 4.
    for (const Case c : {Case{5, 5}, Case{5, 15}, Case{3, 4}, Case{40, 41}, Case{60, 300}, Case{120, 125}}) {
        const std::array<int, 3> t = LevelGenerator::Targets(c.floor, c.best);
        EXPECT_LT(t[0], c.floor) << c.floor << ".." << c.best;
        EXPECT_LT(t[0], t[1]) << c.floor << ".." << c.best;
        EXPECT_LT(t[1], t[2]) << c.floor << ".." << c.best;
        EXPECT_LT(t[2], c.best) << c.floor << ".." << c.best;
        EXPECT_GT(t[2], 0) << "a level file needs a third target above 0";
    }
}

TEST(TableLayoutsTest, EveryShapeHoldsItsCardsInTheBandWithRealCover) {
    for (int s = 0; s < static_cast<int>(TableLayouts::Shape::Count); ++s) {
        const auto shape = static_cast<TableLayouts::Shape>(s);
        // Larger tables use smaller cards, since all of them must fit the same band.
        for (auto [cards, scale] : {std::pair{10, 1.0f}, {12, 1.0f}, {25, 0.9f}, {40, 0.8f}, {44, 0.8f}}) {
            const std::vector<TableLayouts::Slot> slots = TableLayouts::Make(shape, cards, scale);
            ASSERT_EQ(static_cast<int>(slots.size()), cards) << TableLayouts::NameOf(shape);
            std::vector<CardModel> models;
            for (const TableLayouts::Slot& slot : slots) {
                EXPECT_LE(std::abs(slot.x), TableLayouts::kHalfWidth) << TableLayouts::NameOf(shape) << " " << cards;
                EXPECT_GE(slot.y, TableLayouts::kBottom) << TableLayouts::NameOf(shape) << " " << cards;
                EXPECT_LE(slot.y, TableLayouts::kTop) << TableLayouts::NameOf(shape) << " " << cards;
                // Models keep the slots' deal order, so a higher index means a card lying higher
                // on the table.
                CardModel m;
                m.pos = {static_cast<float>(slot.x), static_cast<float>(slot.y)};
                m.angle = static_cast<float>(slot.angle);
                m.scale = scale;
                models.push_back(m);
            }
            int covered = 0, hidden = 0;
            for (std::size_t lower = 0; lower < models.size(); ++lower) {
                bool under = false;
                for (std::size_t upper = lower + 1; upper < models.size(); ++upper) {
                    // Once a cover is found the overlap test is skipped, but the loop runs on
                    // because hidden must still see each pair.
                    under = under || CardCover::Overlaps(models[upper], models[lower]);
                    // A card dealt exactly over another would hide it from sight.
                    hidden += models[upper].pos.x == models[lower].pos.x && models[upper].pos.y == models[lower].pos.y ? 1 : 0;
                }
                covered += under ? 1 : 0;
            }
            // At least one card must be covered and at least one free: with 10 cards, covered must
            // be from 1 to 9.
            EXPECT_GT(covered, 0) << TableLayouts::NameOf(shape) << " " << cards;
            EXPECT_LT(covered, cards) << TableLayouts::NameOf(shape) << " " << cards << ": some cards start free";
            EXPECT_EQ(hidden, 0) << TableLayouts::NameOf(shape) << " " << cards;
        }
    }
}

} // namespace
