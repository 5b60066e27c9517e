#pragma once
#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The building map: the fifteen malls with their state, price or earnings while away, where
// the player selects, buys and enters malls, and the way to the prestige menu, the collect
// menu, expeditions, research and the collectibles.
class UIMenu : public UIBasePanel {
public:
    static constexpr int kTiles = 15;
    static constexpr std::string_view kPageKey = "last_index_menu";
    static constexpr float kRefreshSeconds = 1;
    static constexpr float kEarningsAfter = 2;
    static constexpr int kNotEnoughCashText = 100;

    // Set by the template, in map order.
    std::array<engine::Ref<engine::GameObject>, kTiles> normalBuidingItems;
    engine::Ref<engine::GameObject> objCollect;
    int normalSelect = -1;

    static void InitPageIndex();
    // Registers the map's template.
    static void Register();

    void OnEnter() override;
    void RefreshContent() override;

    void OnButtonBuildingTaped(int index);
    void OnButtonUnlockTaped(int index);
    void OnButtonEnterTaped(int index);
    void OnButtonPrestigeTaped();
    void OnButtonCollectTaped();
    void OnButtonExpeditionsTaped();
    void OnButtonResearchTaped();
    void OnButtonCollectiblesTaped();

private:
    void RefreshTile(int index);
};
