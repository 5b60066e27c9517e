#pragma once
#include "game/app/PanelSingleton.h"

// The permanent double-income offer, sold through the host's purchase.
class UIIncomeOffer : public PanelSingleton<UIIncomeOffer> {
public:
    static constexpr const char* kBoughtKey = "2x_income";

    // The grant: owned for good, and the reward pop-up (again on a repeated grant).
    static void BuySuccessful();
    static bool Is2xIncome();

    void OnEnter() override;
    void OnButtonBuyTaped();
};
