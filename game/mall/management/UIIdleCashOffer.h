#pragma once
#include "game/app/PanelSingleton.h"

// The permanent double idle-cash offer. The purchase grant writes the permanent flag; its
// reward pop-up is not shown yet.
class UIIdleCashOffer : public PanelSingleton<UIIdleCashOffer> {
public:
    static constexpr const char* kBoughtKey = "2x_idle";

    static void BuySuccessful();
    // The offer is owned.
    static bool Is2xIncome();
};
