#pragma once
#include "game/shop/DeliveryWidget.h"

// The daily delivery: 300 coins at the purchase, then 100 coins on each of 30 daily collects.
class BaseDelibery : public DeliveryWidget<BaseDelibery> {
public:
    static constexpr const char* dataPrefix = "d_delibery_";
    static constexpr int firstCoins = 300;
    static constexpr int dailyCoins = 100;
    static constexpr UIPanelType uiPanel = UIPanelType::UIDailyDelivery;
};
