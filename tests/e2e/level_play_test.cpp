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
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

class LevelPlay : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        ViewSolitaireMatchTemplate::Register();
        ProgressionTemplates::Register();
        GameScenesFixture::SetUp();
    }
    void TearDown() override {
        DataUtil::Reset();
        GameScenesFixture::TearDown();
    }

    void StartLevelFromHome() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(1.0f);
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        ASSERT_NE(home, nullptr);
        GameObject* play = home->FindChild("ButtonPlay");
        ASSERT_NE(play, nullptr);
        play->GetComponent<engine::Button>()->Press();
        RunFor(0.5f);
        auto* panel = static_cast<UIPlay*>(UIManager::Instance().GetPanel(UIPanelType::UIPlay));
        ASSERT_NE(panel, nullptr) << "the home view's Play opens the play panel";
        EXPECT_EQ(panel->textTitle->text(), "Level 1");
        panel->OnButtonPlayTaped();
        ASSERT_TRUE(RunUntil([] { return SolitaireMatch::Instance() && SolitaireMatch::Instance()->CanGameResponse(); }));
        EXPECT_EQ(BottomViewsManager::Instance()->currentType, BottomViewType::ViewSolitaireMatch);
    }

    bool RunUntil(const std::function<bool()>& done, float limit = 20) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // A tap on the card where it is drawn, as the pointer gives it.
    void Tap(CardController* card) {
        const engine::Vec2 at = card->transform().position().xy();
        engine::Input::FeedPointerDown(at);
        Frames(1);
        engine::Input::FeedPointerUp(at);
        Frames(1);
    }
    static bool Free(SolitaireMatch& b, CardController* c) {
        return c && c->Model()->isFaceUp && c->IsSelectable() && b.IsTableCardTapable(*c);
    }
    // The next move a player would make: a free pair on the table, a pair with the open
    // pile's top, or a draw.
    std::optional<std::pair<CardController*, CardController*>> FindPair(SolitaireMatch& b) {
        for (auto& x : b.tableCards)
            for (auto& y : b.tableCards)
                if (x.Get() != y.Get() && Free(b, x.Get()) && Free(b, y.Get()) && x->Model()->number == y->Model()->number)
                    return std::make_pair(x.Get(), y.Get());
        if (!b.reserveCards[0].empty())
            for (auto& x : b.tableCards)
                if (Free(b, x.Get()) && x->Model()->number == b.reserveCards[0].back()->Model()->number)
                    return std::make_pair(b.reserveCards[0].back().Get(), x.Get());
        return std::nullopt;
    }
    // Plays until the table is clear or nothing is left to do; the moves made.
    int Play() {
        int moves = 0;
        for (; moves < 200; ++moves) {
            SolitaireMatch* b = SolitaireMatch::Instance();
            if (!b || b->tableCards.empty()) break;
            if (!RunUntil([b] { return b->CanGameResponse(); }, 5)) break;
            RunFor(0.9f); // flights and face-up turns settle
            if (auto pair = FindPair(*b)) {
                Tap(pair->first);
                Tap(pair->second);
            } else if (!b->leftCards.empty()) {
                Tap(b->leftCards[0].Get());
            } else {
                break;
            }
        }
        return moves;
    }
};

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
    // Three cards of different numbers and a short stock that pairs with none of them.
    const std::string xml =
        "<Root><LevelData>0,0,0,0,0,0,0,1,0,0,900,200,0,0,1,0,0,900,360,0,0,1,0,0,900,520,0,0,0,0,0,0,0,0,0</LevelData>"
        "<StageData>0,0,0,0,0,0,0,0,0,100,200,300,0,2</StageData>"
        "<GenData>0,1,0,0,1,1,1,1,1,0,0,0,0,0,0,0,0</GenData></Root>";
    const std::string deck = "{666,\t1, 2, 3, 4, 5, 4, 5, 4, 5, 4, 5, },";
    DataUtil::SetAssetReader([&](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        std::string text;
        if (path == "LevelsEn/level001") {
            const std::vector<std::uint8_t> plain(xml.begin(), xml.end());
            text = DataUtil::GetEncryptString(std::span<const std::uint8_t>(plain));
        } else if (path == "InputEn/level1") {
            text = DataUtil::GetEncryptString(std::string_view(deck));
        } else {
            return DataUtil::ReadPackagedAsset(path);
        }
        return std::vector<std::uint8_t>(text.begin(), text.end());
    });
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
