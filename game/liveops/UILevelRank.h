#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class ScrollRect;
}
class RankItem;

// The all-time ranking by rank level: the player among 49 made-up players, the list gliding
// from the bottom to the player's row.
class UILevelRank : public UIPanelSingleton<UILevelRank> {
public:
    static constexpr int kRows = 50;
    static constexpr float kScrollSeconds = 3.0f;

    std::vector<engine::Ref<RankItem>> rankItems;
    engine::Ref<RankItem> userItemInScroll;
    std::vector<std::string> frames;
    std::vector<std::string> avatars;
    engine::Ref<engine::ScrollRect> scrollRect;

    void OnEnter() override;
    void RefreshContent() override;

    // Where the list glides to for a player at place `u`.
    static float TargetPosition(int u);
};
