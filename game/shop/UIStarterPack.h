#pragma once
#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"

namespace engine {
class Text;
}

// The one-time starter pack of the mall: 2400 coins, a 50x and a 10x income boost of an hour
// and ten days of income, sold through the host.
class UIStarterPack : public PanelSingleton<UIStarterPack> {
public:
    static constexpr const char* kBoughtKey = "starter_pack_bought";

    engine::Ref<engine::Text> text50X, text10X, textCash, textCoin;

    // The grant; the starter-pack button hides for good.
    static void BuySuccessful();

    void OnEnter() override;
    void OnButtonBuyTaped();
};
