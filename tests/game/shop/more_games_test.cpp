// The more-games displays: the home-map button and its count, the panel's tiles, marks and
// pulsing download button, and a tile tap that counts the game as seen and opens its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/MoreGamesItem.h"
#include "game/shop/UIMoreGames.h"
#include "support/GameScenesFixture.h"

namespace {

using engine::GameObject;

std::string Link(int slot) { return "market://details?id=com.example.game" + std::to_string(slot); }

class MoreGames : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        AppTemplates::Register();
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Twelve levels in, their stars flown in and the farm guide done: nothing covers the map.
        LevelDataManager& levels = LevelDataManager::Instance();
        levels.SetOpenLevelsCount(12);
        for (int level = 1; level < 12; ++level) levels.SetStarCollected(level);
        engine::Prefs::Get().SetInt("guide_first_open", 1);
        engine::Prefs::Get().SetInt("guide_play_first_game", 1);
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        RunFor(1.0f); // the home view shows; offline, the list's own load finds nothing
        UIManager::Instance().CleanUp();
    }
    // One big and four small games, as the load leaves them, then its recount.
    static void LoadList() {
        AdManager::listSpriteBigMore = {"ad_0"};
        AdManager::listMarketUrlBigMore = {Link(0)};
        AdManager::listSpriteSmallMore = {"ad_1", "ad_2", "ad_3", "ad_4"};
        AdManager::listMarketUrlSmallMore = {Link(1), Link(2), Link(3), Link(4)};
        AdManager::isMoreGamesLoaded = true;
        AdManager::UpdateMoreCount();
    }
    static MoreGamesItem* Button() {
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        GameObject* go = home ? home->FindChild("MoreGamesItem") : nullptr;
        return go ? go->GetComponent<MoreGamesItem>() : nullptr;
    }
    static UIMoreGames* Panel() {
        return dynamic_cast<UIMoreGames*>(UIManager::Instance().GetPanel(UIPanelType::UIMoreGames));
    }
    static bool Shows(const engine::Ref<GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    // A tap where the object is drawn: it reaches the object only if nothing lies over it.
    void TapOn(const engine::Transform& t) {
        const engine::Rect r = t.WorldRect();
        const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::FeedPointerDown(at);
        Frames(1);
        engine::Input::FeedPointerUp(at);
        Frames(1);
    }
    UIMoreGames* OpenPanel() {
        UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
        RunFor(0.5f);
        return Panel();
    }

    std::vector<std::string> opened;
};

TEST_F(MoreGames, TheHomeButtonCountsUntappedGamesAndATileTapCountsOneDown) {
    MoreGamesItem* item = Button();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "hidden until the list has loaded";
    LoadList();
    ASSERT_TRUE(item->gameObject()->activeInHierarchy());
    EXPECT_EQ(item->textCount->text(), "5");

    int raised = 0;
    const auto watch = SystemPorting::onOpenMore.Subscribe([&] { ++raised; });
    TapOn(item->transform());
    RunFor(0.5f);
    UIMoreGames* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UIManager::IsShowing(panel));
    EXPECT_EQ(panel->count->text(), "5");

    TapOn(panel->iconImage[3]->gameObject()->parent()->transform());
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.game3"});
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(UIManager::IsShowing(panel)) << "the panel stays open";
    EXPECT_EQ(panel->count->text(), "4");
    EXPECT_FALSE(Shows(panel->mark[3]));
    EXPECT_EQ(item->textCount->text(), "4");
}

TEST_F(MoreGames, MarksBadgeAndThePulseFollowTheTappedFlags) {
    struct Case {
        const char* name;
        std::vector<int> flags; // per slot; 1 is tapped, more is the big advert's click count
        std::vector<bool> marks;
        int count;
        int pulsing; // slot, -1 for none
    };
    const Case cases[] = {
        {"none tapped", {0, 0, 0, 0, 0}, {true, true, true, true, true}, 5, 0},
        {"all tapped", {1, 1, 1, 1, 1}, {false, false, false, false, false}, 0, -1},
        {"only the third small one left", {1, 1, 1, 0, 1}, {false, false, false, true, false}, 1, 3},
        // Clicked twice on the big advert: marked as new, yet not counted as untapped.
        {"big one clicked twice", {2, 1, 1, 1, 1}, {true, false, false, false, false}, 0, 0},
    };
    LoadList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIManager::Instance().CleanUp();
        for (int slot = 0; slot < UIMoreGames::kSlots; ++slot)
            AdTapCounts::Set(AdManager::GetMoreMarketUrl(slot), c.flags[static_cast<size_t>(slot)]);
        UIMoreGames* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        for (size_t slot = 0; slot < c.marks.size(); ++slot) EXPECT_EQ(Shows(panel->mark[slot]), c.marks[slot]) << slot;
        EXPECT_EQ(panel->count->text(), std::to_string(c.count));
        EXPECT_EQ(panel->count->gameObject()->parent()->activeSelf(), c.count > 0);
        // Widest and lowest over a whole swing.
        std::vector<engine::Vec3> extreme(panel->downloadButton.size(), {0, 10, 0});
        for (int frame = 0; frame < 70; ++frame) {
            Frames(1);
            for (size_t slot = 0; slot < extreme.size(); ++slot) {
                const engine::Vec3 scale = panel->downloadButton[slot]->transform().localScale();
                extreme[slot] = {std::max(extreme[slot].x, scale.x), std::min(extreme[slot].y, scale.y), 0};
            }
        }
        for (size_t slot = 0; slot < extreme.size(); ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const float rest = slot == 0 ? 1.0f : 0.7f;
            const bool pulses = static_cast<int>(slot) == c.pulsing;
            EXPECT_EQ(engine::Tweens::IsTweening(panel->downloadButton[slot]), pulses);
            EXPECT_NEAR(extreme[slot].x, pulses ? rest + 0.05f : rest, 0.005f);
            EXPECT_NEAR(extreme[slot].y, pulses ? rest - 0.05f : rest, 0.005f);
        }
    }
}

TEST_F(MoreGames, TheHomeButtonStaysHiddenWhileTheListIsNotLoadedAndIsBoundToItsView) {
    AdManager::listSpriteBigMore = {"ad_0"};
    AdManager::listMarketUrlBigMore = {Link(0)};
    AdManager::isMoreGamesLoaded = false;
    AdManager::UpdateMoreCount();
    MoreGamesItem* item = Button();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->gameObject()->activeSelf());

    // A button gone with its view is no longer called.
    const size_t listeners = AdManager::actionMoreGamesChanged.Count();
    GameObject::Destroy(item->gameObject());
    Frames(1);
    EXPECT_EQ(AdManager::actionMoreGamesChanged.Count(), listeners - 1);
    LoadList();
}

} // namespace
