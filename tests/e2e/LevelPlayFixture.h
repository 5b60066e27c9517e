#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataUtil.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/farm/GardenSlot.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "support/GameScenesFixture.h"

namespace qvtest {

// What a whole-game test needs to play a level as a player does: the home view's Play button,
// the play panel, then pairs tapped on the real card views until the table is clear, or the
// stock drawn dry with no pair left.
class LevelPlayFixture : public GameScenesFixture {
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

    // Level 1 as three cards of different numbers and a short stock that pairs with none of
    // them: drawn dry, it is a dead end.
    static void UseDeadEndLevelOne() {
        static const std::string xml =
            "<Root><LevelData>0,0,0,0,0,0,0,1,0,0,900,200,0,0,1,0,0,900,360,0,0,1,0,0,900,520,0,0,0,0,0,0,0,0,0</LevelData>"
            "<StageData>0,0,0,0,0,0,0,0,0,100,200,300,0,2</StageData>"
            "<GenData>0,1,0,0,1,1,1,1,1,0,0,0,0,0,0,0,0</GenData></Root>";
        static const std::string deck = "{666,\t1, 2, 3, 4, 5, 4, 5, 4, 5, 4, 5, },";
        DataUtil::SetAssetReader([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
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
    }

    void StartLevelFromHome() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        // Play shows once the mall's first porter works, as it does after the first store opens.
        WarehouseDataManager::Instance().SetPorterFirstStartWork();
        RunFor(1.0f);
        engine::GameObject* home = engine::GameObject::Find("ViewIdleLumvo");
        ASSERT_NE(home, nullptr);
        engine::GameObject* play = home->FindChild("ButtonPlay");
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

    static UIBasePanel* Top() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? nullptr : open.back();
    }
    static bool TopIs(UIPanelType kind) { return Top() && Top() == UIManager::Instance().GetPanel(kind); }
    // The player's tap on the garden's check, once the growing slot's step is full.
    static void TapFullCheck(const UIGameEnd& end) {
        const engine::GameObject* view = end.shelvesController.Get();
        const auto* garden = view ? view->GetComponent<ShelvesController>() : nullptr;
        if (!garden || ShelvesModel::Instance().GetUpgradeLeftExp() > 0) return;
        for (const auto& shelf : garden->listShelfController)
            if (shelf.Get())
                for (GardenSlot* slot : shelf->Slots())
                    if (slot->IsCurrentItem() && slot->objCheck.Get() && slot->objCheck->activeInHierarchy())
                        slot->objCheck->GetComponent<engine::Button>()->Press();
    }
    // Taps through what the finish view shows before the level-end panel (the first-win
    // celebration, a new booster, the name entry), each by its own way out.
    bool ReachLevelEnd() {
        for (int shown = 0; shown < 8; ++shown) {
            if (!RunUntil([] { return Top() != nullptr; }, 5)) return false;
            RunFor(0.5f);
            if (TopIs(UIPanelType::UIGameEnd)) return true;
            Top()->Close();
        }
        return false;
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


} // namespace qvtest
