#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/MonoSingleton.h"

// The first-purchase offer's buy button: 200 coins and a 2x and a 20x income boost of ten
// minutes. Its tip badge shows until the button is first tapped; the widget's parent shows
// until the offer is bought.
class FirstPurchase : public MonoSingleton<FirstPurchase> {
public:
    static constexpr const char* kBoughtKey = "firsrt_buy_bought";
    static constexpr const char* kTapedKey = "firsrt_buy_taped";
    // Entry of the coin shop's table that the offer pays.
    static constexpr int kCoinsEntry = 8;

    engine::Ref<engine::GameObject> objTips;

    static bool HasBought();
    static bool IsBuyTaped();
    static void BuySuccessful();

    void RefreshContent();
    void OnButtonBuyTaped();

protected:
    void Start() override { RefreshContent(); }
};
