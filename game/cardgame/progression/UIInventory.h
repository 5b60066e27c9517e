#pragma once
#include "game/app/UIBasePanel.h"

// The inventory: the lives and every booster with what the player holds. Looking at it reads
// the notices of boosters received since the last look.
class UIInventory : public UIBasePanel {
public:
    static constexpr const char* kNewItemSound = "new_item";

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;

    // Some booster was received since the inventory was last looked at.
    static bool AnyNewAdded();
};
