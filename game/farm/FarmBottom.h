#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The farm's bar on the home map and its upgrade-steps toggle, each shown once enough levels
// are open.
class FarmBottom : public engine::Component {
public:
    // Levels past the farm's gate level before the upgrade-steps toggle shows.
    static constexpr int kUpgradeTimesAfter = 5;

    engine::Ref<engine::GameObject> objFarmBottomItems;
    engine::Ref<engine::GameObject> objUpgradeTimes;

    void RefreshContent();

protected:
    void OnEnable() override { RefreshContent(); }
};
