#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/farm/UpgradeSteps.h"

// The farm's upgrade step mode, cycling 1x, 10x, Max.
class UpgradeTimesModel : public BaseSingleton<UpgradeTimesModel> {
public:
    static constexpr const char* kKey = "farm_upgrade_steps";

    UpgradeSteps steps = UpgradeSteps::Upgrade1;
    engine::Action<> actionStepsChanged;

    // A stored value outside the modes reads as 1x.
    UpgradeSteps Steps();
    void SetSteps(UpgradeSteps value);
    void ChangeSteps();
};
