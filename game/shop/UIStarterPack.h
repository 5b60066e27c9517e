#pragma once
#include "game/app/PanelSingleton.h"

// The starter pack offer. The purchase grant pays its coins and records the pack as bought;
// its income boosts, its ten days of idle cash and its reward pop-up are not granted yet.
class UIStarterPack : public PanelSingleton<UIStarterPack> {
public:
    static constexpr const char* kBoughtKey = "starter_pack_bought";
    static constexpr int kCoins = 2400;

    static void BuySuccessful();
};
