#include "game/app/PurchaseGrants.h"

#include <string>

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/UIManager.h"
#include "game/farm/BeePack.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"
#include "game/shop/BaseDelibery.h"
#include "game/shop/FirstPurchase.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/PremiumDelibery.h"
#include "game/shop/UIDailyDelivery.h"
#include "game/shop/UIHolidayOffer.h"
#include "game/shop/UIPiggyBank.h"
#include "game/shop/UIPremiumDelibery.h"
#include "game/shop/UIShopCoins.h"
#include "game/shop/UIStarterPack.h"
#include "game/shop/UIStore.h"

namespace {

using Item = InAppPurchaseItem;

int N(Item item) { return static_cast<int>(item); }

constexpr int kLastCoinPack = 6;

// An offer bought from its own panel: the panel closes first when it shows.
template <class Panel>
void CloseIfShowing() {
    if (Panel* panel = Panel::Instance(); UIManager::IsShowing(panel)) UIManager::Instance().ClosePanel(panel);
}

// The grants that come before the first-purchase reward.
void GrantOffer(int n) {
    if (n <= kLastCoinPack) {
        DataManager::Instance().ChangeCoinsCount(UIShopCoins::itemsCoins[static_cast<size_t>(n - 1)]);
        return;
    }
    switch (static_cast<Item>(n)) {
    case Item::income_2x_offer: CloseIfShowing<UIIncomeOffer>(); UIIncomeOffer::BuySuccessful(); break;
    case Item::idle_cash_offer: CloseIfShowing<UIIdleCashOffer>(); UIIdleCashOffer::BuySuccessful(); break;
    case Item::start_pack: CloseIfShowing<UIStarterPack>(); UIStarterPack::BuySuccessful(); break;
    case Item::premium_delibery: CloseIfShowing<UIPremiumDelibery>(); PremiumDelibery::NotifyUserBought(); break;
    case Item::daily_delivery: CloseIfShowing<UIDailyDelivery>(); BaseDelibery::NotifyUserBought(); break;
    case Item::holiday_offer: CloseIfShowing<UIHolidayOffer>(); UIHolidayOffer::BuySuccessful(); break;
    case Item::first_puchase:
        FirstPurchase::BuySuccessful();
        if (FirstPurchase* widget = FirstPurchase::Instance()) widget->RefreshContent();
        break;
    default: break; // remove_ads: the host drops its adverts itself
    }
}

// The grants that come after it.
void GrantStoreItem(int n) {
    if (n == N(Item::piggyBank)) {
        if (UIPiggyBank* piggy = UIPiggyBank::Instance(); UIManager::IsShowing(piggy)) piggy->OnCloseAnimationFinshied();
        UIPiggyBank::NotifyUserHaveBought();
    } else if ((n >= N(Item::gems1) && n <= N(Item::bundle5)) || n == N(Item::bundle0)) {
        UIStore::NotifyUserHaveBought(static_cast<Item>(n));
    } else if (n >= N(Item::BeePackBig) && n <= N(Item::BeePackSmall)) {
        BeePack::NotifyUserHaveBought(n - N(Item::BeePackBig));
    }
}

} // namespace

void PurchaseGrants::Grant(int item) {
    if (item < kFirstPurchaseItem || item > kLastPurchaseItem) {
        engine::Log::Warning("Purchase report for item " + std::to_string(item) + ", which is not sold; nothing granted");
        return;
    }
    if (item <= N(Item::first_puchase)) GrantOffer(item);
    if (!NextPurchase::HasBought()) NextPurchase::SetBought();
    if (item <= kLastCoinPack) UIManager::Instance().OpenPanel(UIPanelType::UIPurchaseSuccessful);
    if (item >= N(Item::piggyBank)) GrantStoreItem(item);
}
