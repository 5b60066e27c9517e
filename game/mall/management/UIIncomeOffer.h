#pragma once
#include "game/app/PanelSingleton.h"

// The permanent double-income offer. The purchase grant writes the permanent flag; its
// reward pop-up is not shown yet.
class UIIncomeOffer : public PanelSingleton<UIIncomeOffer> {
public:
    static constexpr const char* kBoughtKey = "2x_income";

    static void BuySuccessful();
};
