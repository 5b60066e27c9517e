// The shop's buttons on the home view as a returning player past the eighth level meets them:
// each takes a tap where it is drawn, with nothing of the home view lying over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/SandboxHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/farm/FarmWidgetTemplates.h"
#include "game/farm/GardenTemplates.h"
#include "game/liveops/WheelTemplates.h"
#include "game/shop/VideoGiftItem.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

class ShopOnTheHomeView : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        AppTemplates::Register();
        ProgressionTemplates::Register();
        GardenTemplates::Register();
        FarmWidgetTemplates::Register();
        WheelTemplates::Register();
        host = std::make_shared<SandboxHost>(SandboxHost::Mode::Headless);
        qorvane::Game::SetHost(host);
        engine::IPrefs& prefs = engine::Prefs::Get();
        prefs.SetInt("start_times", 3);
        prefs.SetInt("open_level_count", 12);
        prefs.SetInt("guide_first_open", 1);
        prefs.SetInt("guide_play_first_game", 1);
        LevelDataManager::Instance().SetCurrentLevel(12);
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(3.0f); // the opening curtain takes taps until it has gone
        while (!UIManager::Instance().OpenPanels().empty()) UIManager::Instance().ClosePanel();
        Frames(1);
    }
    void TearDown() override {
        qorvane::Game::SetHost(nullptr);
        host.reset();
        GameScenesFixture::TearDown();
    }
    // Taps the middle of the object as drawn; the panel on top afterwards, "" for none.
    std::string TapOn(const std::string& path) {
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        GameObject* target = home ? home->FindChild(path) : nullptr;
        if (!target || !target->activeInHierarchy()) return "(" + path + " not shown)";
        const engine::Rect r = target->transform().WorldRect();
        const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::FeedPointerDown(at);
        Frames(1);
        engine::Input::FeedPointerUp(at);
        RunFor(0.5f);
        const std::vector<UIBasePanel*> open = UIManager::Instance().OpenPanels();
        const std::string top = open.empty() ? "" : open.back()->gameObject()->name();
        while (!UIManager::Instance().OpenPanels().empty()) UIManager::Instance().ClosePanel();
        RunFor(0.5f); // the mask takes taps while it fades
        return top;
    }

    std::shared_ptr<SandboxHost> host;
};

TEST_F(ShopOnTheHomeView, TheRateButtonAndTheFreeGiftTakeTheirTaps) {
    const std::string gift = std::string("ScrollLevelMap/") + WheelTemplates::kFreeGiftName + "/objContent/";
    struct Case {
        std::string path;
        const char* opens;
    };
    for (const Case& c : {Case{"RateItem/body", "UIRateUs"}, Case{gift + "ButtonGift", "UIBonus"},
                          Case{gift + "ButtonWatch", "UIFreeGift"}})
        EXPECT_EQ(TapOn(c.path), c.opens) << c.path;
}

// Through the phone's stand-in, which has a video ready and watches every one asked for.
TEST_F(ShopOnTheHomeView, TheFreeGiftExplainsThreeTimesThenItsVideoPaysTenAndThanks) {
    const std::string watch =
        std::string("ScrollLevelMap/") + WheelTemplates::kFreeGiftName + "/objContent/ButtonWatch";
    const int coins = DataManager::Instance().GetCoinsCount();
    for (int tap = 1; tap <= 3; ++tap) EXPECT_EQ(TapOn(watch), "UIFreeGift") << "tap " << tap;
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), coins);
    EXPECT_EQ(TapOn(watch), "UIVideoBonus");
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), coins + 10);
    EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 1);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The farm's tool row is drawn over the map's side buttons; a button under it would be hidden.
TEST_F(ShopOnTheHomeView, TheRateAndShareButtonsStandClearOfTheFarmsToolRow) {
    GameObject* home = GameObject::Find("ViewIdleLumvo");
    ASSERT_NE(home, nullptr);
    GameObject* tools = home->FindChild("FarmBottom");
    ASSERT_NE(tools, nullptr);
    for (const char* button : {"RateItem", "ShareButton"}) {
        GameObject* widget = home->FindChild(button);
        ASSERT_NE(widget, nullptr) << button;
        EXPECT_TRUE(widget->activeInHierarchy()) << button;
        EXPECT_FALSE(Overlap(widget->transform().WorldRect(), tools->transform().WorldRect())) << button;
    }
}

} // namespace
