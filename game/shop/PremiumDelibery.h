#pragma once
#include "game/shop/DeliveryWidget.h"

// The premium delivery: 1000 coins at the purchase, then 300 coins on each of 30 daily
// collects. Its detail button leads to the gem store.
class PremiumDelibery : public DeliveryWidget<PremiumDelibery> {
public:
    static constexpr const char* dataPrefix = "p_delibery_";
    static constexpr int firstCoins = 1000;
    static constexpr int dailyCoins = 300;
    static constexpr UIPanelType uiPanel = UIPanelType::UIStore1;
};
