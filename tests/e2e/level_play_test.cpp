// A level as a player plays it: from the home view's Play button through the play panel into
// the level view, then pairs tapped on the real card views until the table is clear, or the
// stock drawn dry with no pair left.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataUtil.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIPlay.h"
#include "LevelPlayFixture.h"

using engine::GameObject;

namespace {

class LevelPlay : public qvtest::LevelPlayFixture {};

TEST_F(LevelPlay, LevelOneIsWonFromTheHomeViewAndRecorded) {
    StartLevelFromHome();
    Play();
    ASSERT_TRUE(RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewFinish; }))
        << "the table was cleared and the finish view shows";
    RunFor(1.0f);
    LevelDataManager& levels = LevelDataManager::Instance();
    EXPECT_EQ(levels.GetLevelPlayTimes(1), 1);
    EXPECT_EQ(levels.GetLevelWinTimes(1), 1);
    EXPECT_TRUE(levels.IsPassedFirst(1));
    EXPECT_GE(levels.GetLevelStarCount(1), 1);
    EXPECT_EQ(levels.OpenLevelsCount(), 2);
    auto* result = UIManager::Instance().GetPanel(UIPanelType::UIPassedFirst);
    ASSERT_NE(result, nullptr) << "the first-play win panel opened";
    EXPECT_FALSE(GameObject::Find("ViewSolitaireMatch")) << "the level view is gone";
}

TEST_F(LevelPlay, ADrawnOutStockWithNoPairLeftIsADeadEnd) {
    UseDeadEndLevelOne();
    StartLevelFromHome();
    Play();
    SolitaireMatch* board = SolitaireMatch::Instance();
    ASSERT_NE(board, nullptr);
    RunFor(1.0f);
    EXPECT_TRUE(board->leftCards.empty());
    EXPECT_EQ(board->tableCards.size(), 3u);
    EXPECT_EQ(UIAddMoves::doubleCheckType, DoubleCheckType::LeftFewCards);
    EXPECT_EQ(UIAddMoves::leftCards, 3);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelWinTimes(1), 0);
    EXPECT_EQ(BottomViewsManager::Instance()->currentType, BottomViewType::ViewSolitaireMatch);
}

} // namespace
