/*
 * Maps a purchase number to the row that says which panel to close, what to grant and when. The
 * small functions at the top adapt the shop classes' differing calls to the one signature a row
 * can hold, and ignore the number where the offer needs none. PurchaseGrants::Grant looks a row up
 * through Find and runs its two grant slots, one on each side of the next-purchase bonus. The
 * table is constant, so the state a grant changes lives in the classes it calls.
 */
#include "game/app/PurchaseCatalogue.h"

#include <array>

#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/farm/BeePack.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"
#include "game/shop/BaseDelibery.h"
#include "game/shop/FirstPurchase.h"
#include "game/shop/PremiumDelibery.h"
#include "game/shop/UIHolidayOffer.h"
#include "game/shop/UIPiggyBank.h"
#include "game/shop/UIShopCoins.h"
#include "game/shop/UIStarterPack.h"
#include "game/shop/UIStore.h"

namespace {

using Item = InAppPurchaseItem;
using Panel = UIPanelType;

// Coin packs are numbered from 1 while the amounts are indexed from 0, so item 3 pays
// itemsCoins[2]. The function does no range check of its own and relies on being named just in the
// six coin rows.
void CoinPack(int item) {
    DataManager::Instance().ChangeCoinsCount(UIShopCoins::itemsCoins[static_cast<size_t>(item - 1)]);
}
void IncomeOffer(int) { UIIncomeOffer::BuySuccessful(); }
void IdleCashOffer(int) { UIIdleCashOffer::BuySuccessful(); }
void StarterPack(int) { UIStarterPack::BuySuccessful(); }
void PremiumDelivery(int) { PremiumDelibery::NotifyUserBought(); }
void DailyDelivery(int) { BaseDelibery::NotifyUserBought(); }
void HolidayOffer(int) { UIHolidayOffer::BuySuccessful(); }
// The purchase is recorded first, so that the refresh which follows runs on the new state. Without
// a live widget the purchase still counts and only the refresh is skipped.
void FirstPurchaseOffer(int) {
    FirstPurchase::BuySuccessful();
    if (FirstPurchase* widget = FirstPurchase::Instance()) widget->RefreshContent();
}
// An open piggy bank panel is finished off before the purchase is notified; the notification
// itself does not depend on the panel showing.
void PiggyBank(int) {
    if (UIPiggyBank* piggy = UIPiggyBank::Instance(); UIManager::IsShowing(piggy)) piggy->OnCloseAnimationFinshied();
    UIPiggyBank::NotifyUserHaveBought();
}
void GemStore(int item) { UIStore::NotifyUserHaveBought(static_cast<Item>(item)); }
// Turns the catalogue number into an offset from the big pack: BeePackBig gives 0, BeePackMid 1
// and BeePackSmall 2. The three numbers must therefore stay consecutive and in this order.
void BeePackGrant(int item) { BeePack::NotifyUserHaveBought(item - static_cast<int>(Item::BeePackBig)); }

using Entry = PurchaseCatalogue::Entry;

// Find reads this table by position, so a row's place must match its item number; a row moved or
// inserted in the middle would make later items grant the wrong thing. Fields left out of a row
// fall back to null and false, which is why just the coin packs, with their trailing true, ask for
// the plain confirmation.
const std::array<Entry, kLastPurchaseItem> kEntries{{
    {Item::coins, "coins", std::nullopt, CoinPack, nullptr, true},
    {Item{2}, "coins2", std::nullopt, CoinPack, nullptr, true},
    {Item{3}, "coins3", std::nullopt, CoinPack, nullptr, true},
    {Item{4}, "coins4", std::nullopt, CoinPack, nullptr, true},
    {Item{5}, "coins5", std::nullopt, CoinPack, nullptr, true},
    {Item{6}, "coins6", std::nullopt, CoinPack, nullptr, true},
    {Item::income_2x_offer, "income_2x_offer", Panel::UIIncomeOffer, IncomeOffer},
    {Item::idle_cash_offer, "idle_cash_offer", Panel::UIIdleCashOffer, IdleCashOffer},
    {Item::start_pack, "start_pack", Panel::UIStartPack, StarterPack},
    // The host drops its adverts itself; the game has nothing to grant.
    {Item::remove_ads, "remove_ads", std::nullopt},
    {Item::premium_delibery, "premium_delibery", Panel::UIPremiumDelibery, PremiumDelivery},
    {Item::daily_delivery, "daily_delivery", Panel::UIDailyDelivery, DailyDelivery},
    {Item::holiday_offer, "holiday_offer", Panel::UIHolidayOffer, HolidayOffer},
    {Item::first_puchase, "first_puchase", std::nullopt, FirstPurchaseOffer},
    {Item::piggyBank, "piggyBank", std::nullopt, nullptr, PiggyBank},
    {Item::gems1, "gems1", std::nullopt, nullptr, GemStore},
    {Item::gems2, "gems2", std::nullopt, nullptr, GemStore},
    {Item::gems3, "gems3", std::nullopt, nullptr, GemStore},
    {Item::gems4, "gems4", std::nullopt, nullptr, GemStore},
    {Item::gems5, "gems5", std::nullopt, nullptr, GemStore},
    {Item::gems6, "gems6", std::nullopt, nullptr, GemStore},
    {Item::bundle1, "bundle1", std::nullopt, nullptr, GemStore},
    {Item::bundle2, "bundle2", std::nullopt, nullptr, GemStore},
    {Item::bundle3, "bundle3", std::nullopt, nullptr, GemStore},
    {Item::bundle4, "bundle4", std::nullopt, nullptr, GemStore},
    {Item::bundle5, "bundle5", std::nullopt, nullptr, GemStore},
    {Item::BeePackBig, "BeePackBig", std::nullopt, nullptr, BeePackGrant},
    {Item::BeePackMid, "BeePackMid", std::nullopt, nullptr, BeePackGrant},
    {Item::BeePackSmall, "BeePackSmall", std::nullopt, nullptr, BeePackGrant},
    {Item::bundle0, "bundle0", std::nullopt, nullptr, GemStore},
}};

} // namespace

// The range check comes before the subtraction and the cast, because a number below the first item
// would otherwise wrap to a huge index. The pointer refers to the static table, so callers may
// keep it and must not free it.
const PurchaseCatalogue::Entry* PurchaseCatalogue::Find(int item) {
    if (item < kFirstPurchaseItem || item > kLastPurchaseItem) return nullptr;
    return &kEntries[static_cast<size_t>(item - kFirstPurchaseItem)];
}
