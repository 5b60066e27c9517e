#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "game/app/BigNum.h"
#include "game/app/UIBasePanel.h"
#include "game/mall/management/BoosterDataManager.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ActiveBoosterItem;

// The boost shop and inventory in one: eight offers for gold coins, the owned items to use,
// and the list of running boosts with the total multiplier.
class UIBooster : public UIBasePanel {
public:
    static constexpr int kSlots = kTimedBoosterCount * kBoosterDurationCount;
    static constexpr int kCashItems = kBoosterTypeCount - kTimedBoosterCount;
    static constexpr int kFirstCashIndex = 101;
    static constexpr const char* kRowTemplate = "UIPanel/ActiveBoosterItem";
    static constexpr int kBoughtText = 199, kIncomeForText = 258, kInstantCashText = 308;

    // Raised after a timed boost item was used.
    static inline engine::Action<> actionBoosterChanged;

    // Set by the template.
    std::array<engine::Ref<engine::Text>, 8> textCost;
    engine::Ref<engine::GameObject> gameObjectInventory, gameObjectNoActive, activeGridViewTransform, guideBuyBoosterTransform,
        guideUseBoosterTransform, obj2xForever;
    std::array<engine::Ref<engine::GameObject>, kSlots> inventoryBoosterItems;
    std::array<engine::Ref<engine::Text>, kSlots> textInventoryLeft;
    std::array<engine::Ref<engine::GameObject>, kCashItems> inventoryCashItems;
    std::array<engine::Ref<engine::Text>, kCashItems> textInventoryCashLeft;
    std::array<engine::Ref<engine::Text>, 6> textCashItemValues;
    engine::Ref<engine::Text> totolTimes;
    // The view two levels above the total that shows with the running list.
    engine::Ref<engine::GameObject> objActiveList;

    std::vector<engine::Ref<ActiveBoosterItem>> activeBoosters;
    // Set by every refresh; none before the first.
    std::optional<BigNum> oneDayCash, sixDayCash;

    void OnEnter() override;
    void OnOpenAnimationFinshied() override;
    void RefreshContent() override;

    void OnButtonBoosterBuyTaped(int index);
    void OnButtonUseTaped(int index);
    void AddActiveItemToGridLayout(BOOSTER_TYPE type);

    // The cash an instant cash item pays now, from the last refresh; none before it.
    std::optional<BigNum> CashItemAmount(BOOSTER_TYPE type) const;

protected:
    void OnDestroy() override;

private:
    void RefreshInventory();
    void RefreshRows();
    void MarkUseGuide();
};
