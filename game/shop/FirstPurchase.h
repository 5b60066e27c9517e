#pragma once
#include "game/app/MonoSingleton.h"

// The first-purchase offer's widget. The purchase grant pays its coins and records the offer
// as bought, which hides the widget; its two income boosts are not
// granted yet.
class FirstPurchase : public MonoSingleton<FirstPurchase> {
public:
    static constexpr const char* kBoughtKey = "firsrt_buy_bought";
    // Entry of the coin shop's table that the offer pays.
    static constexpr int kCoinsEntry = 8;

    static bool HasBought();
    static void BuySuccessful();
    // Shows the widget's parent object until the offer is bought.
    void RefreshContent();
};
