#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Text;
}

// The mall's coin shop: coin packs sold through the host, the two permanent income offers and
// the two deliveries, research gears for cash or coins, and mall chests for coins. Every third
// close of the panel object asks the host for its offerwall.
class UIShopCoins : public UIBasePanel {
public:
    // 0-5 the six coin packs, 6 the free coins, 8 the first-purchase offer; the rest are shown only.
    static inline std::array<int, 20> itemsCoins{200, 1000, 2000, 5000, 10000, 20000, 20, 60, 200, 399,
                                                 799, 2299, 4799, 10,   10,    10,    10, 10, 10,  10};
    static constexpr int kOfferwallEvery = 3;
    // The gear section needs the store on this floor of the current mall.
    static constexpr int kGearStoreFloor = 3;

    engine::Ref<engine::GameObject> obj2xIncome, obj2xIdle, objSkillPoints;
    std::array<engine::Ref<engine::Text>, 6> textSkillPointsCashes, textSkillPointsCoins, textSkillPointsPointCounts,
        textSkillPointsCashCounts;
    std::array<engine::Ref<engine::Text>, 4> textChestItemCoins;
    // One per itemsCoins entry; an entry without a text is not shown.
    std::array<engine::Ref<engine::Text>, 20> textItemCoins;
    int closeTapeCount = 0;

    void OnEnter() override;
    void OnResume() override { RefreshContent(); }
    void RefreshContent() override;

    void OnButtonBuyCoinsTaped(int index);
    void OnButtonIncomeOfferTaped();
    void OnButtonIdeCashOfferTaped();
    void OnButtonPremiumDeliberyTaped();
    void OnButtonDailyDeliveryTaped();
    void OnButtonBuySkillPointsByCash(int index);
    void OnButtonBuySkillPointsByCoin(int index);
    void OnButtonBuyChestTaped(int index);
    void OnButtonChestInfoTaped(int index);
    void OnButtonCloseTapedUI();

private:
    void RefreshGears(int type);
    // Gears of the slot added and one step of the type's price position, then the redraw.
    void DeliverGears(int slot);
};
