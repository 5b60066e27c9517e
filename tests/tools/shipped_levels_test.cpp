#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/app/DataUtil.h"
#include "game/cardgame/LevelAssetsFixture.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/LevelCardCode.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelDeck.h"
#include "game/cardgame/board/LevelFile.h"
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

TEST_F(ShippedLevelsTest, EveryShippedLevelIsWonOnItsFirstPlayWithFairTargets) {
    LevelDataManager& levels = LevelDataManager::Instance();
    const std::vector<int> shipped = Shipped();
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.front(), 1);
    EXPECT_EQ(shipped.back(), static_cast<int>(shipped.size())) << "the shipped levels run without gaps";
    for (int level : shipped) {
        ASSERT_TRUE(levels.TryParseLevelXml(level)) << "level " << level;
        EXPECT_GE(levels.GetLevelEditorData(level).size(), static_cast<std::size_t>(LevelDeck::kMinFixedEntries))
            << "level " << level << "'s first play has a fixed deck";
        ASSERT_TRUE(levels.GenarateLevelData(level)) << "level " << level << " deals";
        CheckObstacles(level, *levels.HeldLevel(), levels.talbleCardList);

        DealSolver solver;
        const DealSolver::Verdict v =
            solver.Solve(DealSolver::FromBuiltLevel(levels, levels.GetLevelToTalTurnCount(level)));
        ASSERT_TRUE(v.winnable) << "level " << level;
        const int t0 = levels.GetLevelTargetScore(level, 0);
        const int t1 = levels.GetLevelTargetScore(level, 1);
        const int t2 = levels.GetLevelTargetScore(level, 2);
        EXPECT_LT(t0, v.worst) << "level " << level << ": any win earns the first star";
        EXPECT_LT(t0, t1) << "level " << level;
        EXPECT_LT(t1, t2) << "level " << level;
        EXPECT_LE(t2, v.best) << "level " << level << ": the third star can be reached";
    }
}

} // namespace
