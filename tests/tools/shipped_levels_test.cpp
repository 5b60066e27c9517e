#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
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

// Card codes of the level grid the constraints speak of.
enum Code { kUpper = 2, kLower = 3, kKey = 4, kLetter = 5, kKeyRed = 11, kLetterRed = 12 };

class ShippedLevelsTest : public qvtest::LevelAssetsFixture {
protected:
    void SetUp() override {
        LevelAssetsFixture::SetUp();
        DataUtil::SetAssetReader({});
    }
    // The shipped levels: every level file present under the packaged assets.
    static std::vector<int> Shipped() {
        std::vector<int> out;
        for (int level = 1; level <= LevelDataManager::kLevelCount; ++level)
            if (DataUtil::ReadAsset(LevelDataManager::LevelFilePath(level))) out.push_back(level);
        return out;
    }
};

// Grid codes that count against each other, and the suit flag a suit-fill code needs.
void CheckObstacles(int level, const LevelFile& file, const std::vector<std::shared_ptr<CardModel>>& table) {
    std::map<int, int> codes;
    for (int r = file.FirstCardRow(); r < file.EndCardRow(); ++r) ++codes[file.levelCards[r][0]];
    EXPECT_EQ(codes[LevelCardCode::kBlank], 0) << "level " << level << " has a blank card";
    EXPECT_EQ(codes[kUpper], codes[kLower]) << "level " << level << ": triangle halves";
    EXPECT_GE(codes[kKey], codes[kLetter]) << "level " << level << ": grey keys";
    EXPECT_GE(codes[kKeyRed], codes[kLetterRed]) << "level " << level << ": red keys";
    // Suit-fill codes 6-9 are spades, hearts, clubs, diamonds: deck flags 1, 2, 0, 3.
    const int flagOfFill[] = {1, 2, 0, 3};
    for (int fill = 0; fill < 4; ++fill)
        if (codes[6 + fill] > 0) EXPECT_EQ(file.levelGens[flagOfFill[fill]], 1) << "level " << level << ": suit-fill suit";
    // No key lies under a letter of its own colour.
    for (std::size_t k = 0; k < table.size(); ++k) {
        for (auto [key, letter] : {std::pair{CardTop::RemoveLetter, CardTop::Letter},
                                   std::pair{CardTop::RemoveLetterRed, CardTop::LetterRed}}) {
            if (!table[k]->Has(key)) continue;
            for (std::size_t u = k + 1; u < table.size(); ++u)
                EXPECT_FALSE(table[u]->Has(letter) && CardCover::Overlaps(*table[u], *table[k]))
                    << "level " << level << ": key " << k << " under letter " << u;
        }
    }
}

// What every level the game ships must hold: it deals, its first play is a fixed deck the
// solver clears, its targets rise with any win earning the first star, and its obstacles can be
// cleared.
void CheckLevel(int level) {
    LevelDataManager& levels = LevelDataManager::Instance();
    ASSERT_TRUE(levels.TryParseLevelXml(level)) << "level " << level;
    EXPECT_GE(levels.GetLevelEditorData(level).size(), static_cast<std::size_t>(LevelDeck::kMinFixedEntries))
        << "level " << level << "'s first play has a fixed deck";
    ASSERT_TRUE(levels.GenarateLevelData(level)) << "level " << level << " deals";
    CheckObstacles(level, *levels.HeldLevel(), levels.talbleCardList);

    DealSolver solver;
    const DealSolver::Verdict v = solver.Solve(DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level)));
    ASSERT_TRUE(v.winnable) << "level " << level;
    const int t0 = levels.GetLevelTargetScore(level, 0);
    const int t1 = levels.GetLevelTargetScore(level, 1);
    const int t2 = levels.GetLevelTargetScore(level, 2);
    EXPECT_LT(t0, v.worst) << "level " << level << ": any win earns the first star";
    EXPECT_LT(t0, t1) << "level " << level;
    EXPECT_LT(t1, t2) << "level " << level;
    EXPECT_LE(t2, v.best) << "level " << level << ": the third star can be reached";
}

TEST_F(ShippedLevelsTest, EveryShippedLevelIsWonOnItsFirstPlayWithFairTargets) {
    const std::vector<int> shipped = Shipped();
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.front(), 1);
    EXPECT_EQ(shipped.back(), static_cast<int>(shipped.size())) << "the shipped levels run without gaps";
    for (int level : shipped) CheckLevel(level);
}

class GeneratedLevelsTest : public qvtest::LevelAssetsFixture {};

TEST_F(GeneratedLevelsTest, EachObstacleKindsFirstLevelHoldsWhatAShippedLevelMust) {
    // Levels 4 to 11: a plain one, then bandage, moss and vines, leaves, triangles, letters and
    // suit-fill, one kind each.
    for (int level = 4; level <= 11; ++level) {
        const LevelGenerator::Level generated = LevelGenerator::Generate(level);
        if (!generated.ok) continue; // the report says so; such a level is not written
        SetUp();
        PutLevel(level, generated.xml);
        PutDeckText(level, generated.deckLine + "\n");
        LevelDataManager::Instance().parseLevel = 0;
        CheckLevel(level);
    }
}

TEST_F(GeneratedLevelsTest, GeneratingAgainGivesTheSameBytes) {
    const LevelGenerator::Level a = LevelGenerator::Generate(6);
    const LevelGenerator::Level b = LevelGenerator::Generate(6);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.xml, b.xml);
    EXPECT_EQ(a.deckLine, b.deckLine);
    EXPECT_EQ(a.report, b.report);
}

TEST(TableLayoutsTest, EveryShapeHoldsItsCardsOnScreenWithRealCover) {
    for (int s = 0; s < static_cast<int>(TableLayouts::Shape::Count); ++s) {
        const auto shape = static_cast<TableLayouts::Shape>(s);
        for (int cards : {9, 12, 25, 40}) {
            const std::vector<TableLayouts::Slot> slots = TableLayouts::Make(shape, cards);
            ASSERT_EQ(static_cast<int>(slots.size()), cards) << TableLayouts::NameOf(shape);
            std::vector<CardModel> models;
            for (const TableLayouts::Slot& slot : slots) {
                EXPECT_LE(std::abs(slot.x), 300) << TableLayouts::NameOf(shape) << " " << cards;
                EXPECT_GE(slot.y, -250) << TableLayouts::NameOf(shape) << " " << cards;
                EXPECT_LE(slot.y, 300) << TableLayouts::NameOf(shape) << " " << cards;
                CardModel m;
                m.pos = {static_cast<float>(slot.x), static_cast<float>(slot.y)};
                m.angle = static_cast<float>(slot.angle);
                m.scale = 1;
                models.push_back(m);
            }
            int covered = 0;
            for (std::size_t lower = 0; lower < models.size(); ++lower)
                for (std::size_t upper = lower + 1; upper < models.size(); ++upper)
                    covered += CardCover::Overlaps(models[upper], models[lower]) ? 1 : 0;
            EXPECT_GT(covered, 0) << TableLayouts::NameOf(shape) << " " << cards;
        }
    }
}

} // namespace
