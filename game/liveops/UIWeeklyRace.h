#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class ScrollRect;
}
class RankItem;

// The weekly race list: the player among the 25 opponents, scrolled to the player's row, with
// a highlight when the player is in the top three.
class UIWeeklyRace : public UIPanelSingleton<UIWeeklyRace> {
public:
    static constexpr int kRows = 26;
    static constexpr float kScrollSeconds = 2.0f;
    static constexpr const char* kUserChild = "User";

    std::vector<engine::Ref<RankItem>> rankItems;
    engine::Ref<RankItem> userItemInScroll;
    std::vector<std::string> frames;
    std::vector<std::string> avatars;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> objUserTop3Effect;

    void OnEnter() override;
    void RefreshContent() override;
    // From the top rows' appearance: the highlight shows for a top-three player.
    void ShowUserEffect(int index);

    // Where the list starts and where it glides to for a player at place `u`.
    static float StartPosition(int u);
    static float TargetPosition(int u);

private:
    RankItem* Row(int index) const;
};
