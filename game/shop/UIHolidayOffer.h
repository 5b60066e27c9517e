#pragma once
#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"

namespace engine {
class Text;
}

// The one-time holiday offer of the mall: 2400 coins, a 4x income boost of seven days, a 10x
// one of an hour and ten days of income, sold through the host.
class UIHolidayOffer : public PanelSingleton<UIHolidayOffer> {
public:
    static constexpr const char* kBoughtKey = "holiday_pack_bought";

    engine::Ref<engine::Text> text4X, text10X, textCash, textCoin;

    // The grant; the holiday button of the left column hides for good.
    static void BuySuccessful();

    void OnEnter() override;
    void OnButtonBuyTaped();
};
