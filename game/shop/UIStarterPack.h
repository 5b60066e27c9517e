#pragma once
#include "game/app/PanelSingleton.h"

// The starter pack offer. The purchase grant pays its coins and records the pack as bought;
// its income boosts, and its ten days of idle cash are not granted yet;
// its reward pop-up shows.
class UIStarterPack : public PanelSingleton<UIStarterPack> {
public:
    static constexpr const char* kBoughtKey = "starter_pack_bought";
    static constexpr int kCoins = 2400;

    static void BuySuccessful();
};
