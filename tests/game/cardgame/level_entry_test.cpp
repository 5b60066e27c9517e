// The panels between the home map and a level: the out-of-tools panel's way into the highest
// open level and the play panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UILives.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "support/GameScenesFixture.h"

namespace {

using engine::GameObject;

class LevelEntryTest : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        Start();
    }
    // The game scene on its home view, with the entry panels' templates.
    void Start() {
        GameScenes::Register();
        ProgressionTemplates::Register();
        // Until the lives panel has its own template, a plain panel stands in for it.
        const std::string lives = std::string(UIManager::kTemplateFolder) + "UILives";
        if (!engine::Resources::Has(lives))
            engine::Resources::Register(lives, [](GameObject* parent) {
                GameObject* go = GameObject::Create("UILives", parent);
                go->AddComponent<UIBasePanel>();
                return go;
            });
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
    }
    template <class T>
    static T* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    static std::string TopPanel() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? "" : open.back()->gameObject()->name();
    }
};

TEST_F(LevelEntryTest, OutOfToolsPlayLeadsIntoTheHighestOpenLevel) {
    struct Case {
        FarmTools tool;
        int open, lives;
        const char* title;
        const char* panel; // "" when the level view opens straight away
    };
    const Case cases[] = {
        {FarmTools::Gems, 4, 5, "Out of gems", ""},
        {FarmTools::Sickle, 6, 1, "Out of sickle", ""},
        {FarmTools::Gems, 7, 5, "Out of gems", "UIPlay"},
        {FarmTools::Sickle, 4, 0, "Out of sickle", "UILives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, lives " + std::to_string(c.lives));
        FreshProcess();
        Start();
        LevelDataManager::Instance().SetOpenLevelsCount(c.open);
        LivesModel::Instance().SetCurrentLives(c.lives);
        UIOutOfTools::farmTools = c.tool;
        auto* panel = Open<UIOutOfTools>(UIPanelType::UIOutOfTools);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->textTitle->text(), c.title);
        for (int i = 0; i < UIOutOfTools::kTools; ++i)
            EXPECT_EQ(panel->contents[i]->activeSelf(), i == static_cast<int>(c.tool)) << i;

        panel->OnButtonPlayTaped();
        Frames(1);
        EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), c.open);
        EXPECT_EQ(TopPanel(), c.panel);
        const bool straightIn = std::string(c.panel).empty();
        ASSERT_NE(BottomViewsManager::Instance(), nullptr);
        EXPECT_EQ(BottomViewsManager::Instance()->NextType == BottomViewType::ViewSolitaireMatch, straightIn);
        if (!straightIn && c.lives == 0) EXPECT_EQ(UILives::openPlayLevel, c.open);
    }
}

} // namespace
