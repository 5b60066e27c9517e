#pragma once

// How many upgrades one tap of the farm's step mode stands for.
enum class UpgradeSteps {
    Upgrade1 = 0,
    Upgrade10 = 1,
    UpgradeMax = 2,
};
