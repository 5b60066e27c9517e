#pragma once
#include "game/app/PanelSingleton.h"

// The holiday offer. The purchase grant pays its coins and records the offer as bought; its
// income boost, and its ten days of idle cash are not granted yet;
// its reward pop-up shows.
class UIHolidayOffer : public PanelSingleton<UIHolidayOffer> {
public:
    static constexpr const char* kBoughtKey = "holiday_pack_bought";
    static constexpr int kCoins = 2400;

    static void BuySuccessful();
};
