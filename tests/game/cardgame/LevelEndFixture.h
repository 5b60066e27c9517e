#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/progression/LevelEndTemplates.h"
#include "game/cardgame/progression/RankTemplates.h"
#include "game/farm/GardenTemplates.h"
#include "support/GameScenesFixture.h"

namespace qvtest {

// The game scene on its home view with the level-end and rank panels as the game builds them,
// a host that records what it is told, and plain stand-ins for the panels of other parts.
class LevelEndFixture : public GameScenesFixture {
protected:
    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
    BottomViewsManager* views = nullptr;

    void SetUp() override {
        GameScenesFixture::SetUp();
        LevelEndTemplates::Register();
        RankTemplates::Register();
        GardenTemplates::Register(); // the garden the level's points are poured into
        for (UIPanelType kind : {UIPanelType::UIBreakHeart, UIPanelType::UIWinMovesWheel, UIPanelType::UIPlay,
                                 UIPanelType::UIShopCoins, UIPanelType::UILevelRank}) {
            const std::string path = std::string(UIManager::kTemplateFolder) + std::string(UIPanelTypeName(kind));
            if (!engine::Resources::Has(path))
                engine::Resources::Register(path, [](engine::GameObject* parent) {
                    engine::GameObject* go = engine::GameObject::Create("panel", parent);
                    go->AddComponent<UIBasePanel>();
                    return go;
                });
        }
        qorvane::Game::SetHost(host);
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
        views = BottomViewsManager::Instance();
    }

    template <class T>
    static T* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        return static_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    static bool IsOpen(UIPanelType kind) {
        for (UIBasePanel* p : UIManager::Instance().OpenPanels())
            if (p == UIManager::Instance().GetPanel(kind)) return true;
        return false;
    }
    bool Sent(int code) const {
        for (int c : host->codes)
            if (c == code) return true;
        return false;
    }
};

} // namespace qvtest
