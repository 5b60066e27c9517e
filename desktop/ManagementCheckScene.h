#pragma once

// The running mall with a station's panel open: "mall_upgrade" the first store's upgrade panel
// in x10 mode with the cash and blue gems to pay it, "mall_managers" the first store's manager
// panel with a few managers waiting.
class ManagementCheckScene {
public:
    static constexpr const char* kUpgradeName = "mall_upgrade";
    static constexpr const char* kManagersName = "mall_managers";
    static void Register();
};
