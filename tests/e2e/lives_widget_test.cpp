// The lives as a player meets them on the home view: the widget counts down once a life is
// gone, and a tap on it opens the lives panel, whose video (answered by the sandbox host)
// gives a life back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/SandboxHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/TopLivesItem.h"
#include "game/cardgame/progression/UILives.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

class LivesOnTheHomeView : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        AppTemplates::Register();
        ProgressionTemplates::Register();
        host = std::make_shared<SandboxHost>(SandboxHost::Mode::Headless);
        qorvane::Game::SetHost(host);
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(1.0f);
    }
    void TearDown() override {
        qorvane::Game::SetHost(nullptr);
        host.reset();
        GameScenesFixture::TearDown();
    }
    static TopLivesItem* Widget() {
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        GameObject* widget = home ? home->FindChild(std::string("TopLives/") + LivesTemplates::kTopLives) : nullptr;
        return widget ? widget->GetComponent<TopLivesItem>() : nullptr;
    }

    std::shared_ptr<SandboxHost> host;
};

TEST_F(LivesOnTheHomeView, TheWidgetCountsDownAndItsPanelGivesALifeForAVideo) {
    TopLivesItem* widget = Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->textCountDown->text(), "Full");
    EXPECT_EQ(widget->textLivesCount->text(), "5");

    LivesModel::Instance().SubtracALife();
    LivesModel::Instance().SubtracALife();
    RunFor(3.0f);
    EXPECT_EQ(widget->textLivesCount->text(), "3");
    const std::string shown = widget->textCountDown->text();
    EXPECT_TRUE(shown == "29:58" || shown == "29:57") << shown;

    // A tap where the widget is drawn reaches it: nothing of the home view lies over it.
    const engine::Rect r = widget->transform().WorldRect();
    const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    engine::Input::FeedPointerDown(at);
    Frames(1);
    engine::Input::FeedPointerUp(at);
    RunFor(0.5f);
    auto* panel = dynamic_cast<UILives*>(UIManager::Instance().GetPanel(UIPanelType::UILives));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UIManager::IsShowing(panel));
    panel->buttonWatch->Press();
    RunFor(1.1f); // the widget's own second
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    EXPECT_EQ(widget->textLivesCount->text(), "4");
}

} // namespace
