#pragma once
#include <string_view>

#include "game/app/UIPanelType.h"

// What one coin delivery sells: coins at the purchase, coins at each of its daily collects,
// where its state is stored and which panel its detail button opens.
struct DeliveryTerms {
    std::string_view dataPrefix;
    int firstCoins;
    int dailyCoins;
    UIPanelType uiPanel;
};
