// The more-games list as a player meets it, against the advert server given as the game's
// server: the home map's button counts the five games, its panel opens from a tap where the
// button is drawn, and a tile tap opens the game's store page and counts one game down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/MoreGamesItem.h"
#include "game/shop/UIMoreGames.h"
#include "support/AdServerStandIn.h"
#include "support/FrameDriver.h"
#include "support/GameScenesFixture.h"

namespace {

using engine::GameObject;
using qvtest::AdServerStandIn;

class MoreGamesFromTheServer : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        AppTemplates::Register();
        server = std::make_unique<AdServerStandIn>();
        engine::Http::Reset();
        engine::HttpSettings::SetServer(server->Url());
        std::string more = server->Image("topb.jpg") + "*market://details?id=top";
        for (const std::string p : {"s1", "s2", "s3", "s4"})
            more += "*" + server->Image(p + ".jpg") + "*market://details?id=" + p;
        server->SetReply(AdServerStandIn::kMoreGames, more);
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Six levels in, their stars flown in and the farm guide done: nothing covers the map.
        LevelDataManager& levels = LevelDataManager::Instance();
        levels.SetOpenLevelsCount(6);
        for (int level = 1; level < 6; ++level) levels.SetStarCollected(level);
        engine::Prefs::Get().SetInt("guide_first_open", 1);
        engine::Prefs::Get().SetInt("guide_play_first_game", 1);
    }

    static MoreGamesItem* Button() {
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        GameObject* go = home ? home->FindChild("MoreGamesItem") : nullptr;
        return go ? go->GetComponent<MoreGamesItem>() : nullptr;
    }
    static UIMoreGames* Panel() {
        auto* panel = dynamic_cast<UIMoreGames*>(UIManager::Instance().GetPanel(UIPanelType::UIMoreGames));
        return panel && UIManager::IsShowing(panel) ? panel : nullptr;
    }
    // A tap where the object is drawn: it reaches the object only if nothing lies over it.
    void TapOn(const engine::Transform& t) {
        const engine::Rect r = t.WorldRect();
        const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::FeedPointerDown(at);
        frames.Frame();
        engine::Input::FeedPointerUp(at);
        frames.Frame();
    }

    std::unique_ptr<AdServerStandIn> server;
    FrameDriver frames{0.1f};
    std::vector<std::string> opened;
};

TEST_F(MoreGamesFromTheServer, TheButtonCountsFiveAndATileTapOpensItsGameAndCountsFour) {
    engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
    ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
    ASSERT_TRUE(frames.RunUntil(
        [] {
            const MoreGamesItem* item = Button();
            return item && item->gameObject()->activeInHierarchy() && item->textCount->text() == "5";
        },
        std::chrono::seconds(20)));
    UIManager::Instance().CleanUp();

    TapOn(Button()->transform());
    ASSERT_TRUE(frames.RunUntil([] { return Panel() != nullptr; }));
    UIMoreGames* panel = Panel();
    frames.Frames(5); // opened
    EXPECT_EQ(panel->count->text(), "5");
    for (const auto& image : panel->iconImage) EXPECT_FALSE(image->sprite().empty());

    TapOn(panel->iconImage[2]->gameObject()->parent()->transform());
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=s2"});
    EXPECT_EQ(panel->count->text(), "4");
    EXPECT_FALSE(panel->mark[2]->activeSelf());
    EXPECT_EQ(Button()->textCount->text(), "4");
}

} // namespace
