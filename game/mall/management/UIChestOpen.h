#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"
#include "game/mall/management/ChestModel.h"

namespace engine {
class GameObject;
}
class ChestOpenItem;

// Opens the waiting chests one at a time and lays out the cards each one granted.
class UIChestOpen : public PanelSingleton<UIChestOpen> {
public:
    static constexpr int kTargets = 12;
    static constexpr float kCardDelay = 0.2f;

    std::array<engine::Ref<ChestOpenItem>, kChestTypeCount> items;
    engine::Ref<engine::GameObject> cardArea;
    engine::Ref<engine::GameObject> startPos;
    std::array<engine::Ref<engine::GameObject>, kTargets> targets;
    std::vector<engine::Ref<engine::GameObject>> cardViews;
    // From a chest's tap until its cards are put away.
    bool isOpening = false;

    static void Register();

    void OnEnter() override;
    void OnResume() override;
    void AddChestItems(const ChestModel::Opened& opened);
    void OnButtonOpenEndTaped();

private:
    void RefreshItems();
    void ClearCards();
};
