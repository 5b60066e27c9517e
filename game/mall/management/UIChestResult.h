/*
 * Declares a panel built around ten WorkerItem slots: two integers hold the view state, and the
 * references point at the widgets and scene objects it works with. The engine types and WorkerItem
 * are only forward-declared, which is enough for the Ref members here, so code that calls into
 * them has to include their headers itself.
 */
#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class WorkerItem;

// The collectibles: the ten workers of one kind at a time, the selected one with its
// Activate button, and the way to the chests.
class UIChestResult : public PanelSingleton<UIChestResult> {
public:
    static constexpr int kUnlockFloors = 10;
    static constexpr const char* kGuideKey = "chest_resutl_guide";

    int currentIndex = 0;
    // The start value -1 lies outside 0 to 9, the valid indices of items, so a fresh panel has no
    // slot selected. Check for it before using this value as an index.
    int currentSelect = -1;

    engine::Ref<engine::GameObject> lockedOverlay;
    engine::Ref<engine::GameObject> chestArea;
    engine::Ref<engine::GameObject> chestArrow;
    engine::Ref<engine::GameObject> chestGuide;
    engine::Ref<engine::Text> textChestCount;
    engine::Ref<engine::Image> imageChest;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Button> buttonLeft;
    engine::Ref<engine::Button> buttonRight;
    engine::Ref<engine::GameObject> bottomArea;
    engine::Ref<WorkerItem> selectedItem;
    engine::Ref<engine::Text> textSelectedLevel;
    engine::Ref<engine::Button> buttonActivate;
    engine::Ref<engine::GameObject> particle;
    std::array<engine::Ref<WorkerItem>, 10> items;

    static void Register();

    void OnEnter() override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override;
    void RefreshContent() override;

    void OnButtonLeftTape();
    void OnButtonRightTaped();
    void OnButtonItemTaped(int slot);
    void OnButtonUnselectTaped();
    void OnButtonActivateTaped();
    void OnButtonOpenChestTaped();
    void OnButtonBuyChestTaped();
    void OnButtonInfoTaped();

private:
    void ClearNewTag();
};
