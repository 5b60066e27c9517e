#pragma once
#include "game/app/PanelSingleton.h"

// The permanent double idle-cash offer, sold through the host's purchase.
class UIIdleCashOffer : public PanelSingleton<UIIdleCashOffer> {
public:
    static constexpr const char* kBoughtKey = "2x_idle";

    // The grant: owned for good, and the reward pop-up (again on a repeated grant).
    static void BuySuccessful();
    // The offer is owned.
    static bool Is2xIncome();

    void OnButtonBuy();
};
