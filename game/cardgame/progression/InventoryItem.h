#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

// The home view's inventory button, from the third open level on; a red dot tells of boosters
// received since the inventory was last looked at.
class InventoryItem : public engine::Component {
public:
    static constexpr int kShownAboveOpenLevels = 2;

    engine::Ref<engine::GameObject> objTips;
    engine::Ref<engine::GameObject> button;

    void OnButtonInventoryTaped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTips(bool on);

    engine::Subscription received;
};
