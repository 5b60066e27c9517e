/*
 * Runs the gem store, which has two separate paths. Purchases for money only ask the host on the
 * tap, and NotifyUserHaveBought later grants the gems and any bundle extras. Exchanges of gems for
 * coins are settled on the spot in OnButtonBuyCoinsTaped. Entering resets the visible offer groups
 * and counts the visit.
 */
#include "game/shop/UIStore.h"

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/UITips.h"
#include "game/app/ViewShow.h"
#include "game/app/ViewText.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/farm/AllPacksModel.h"

namespace {

using Item = InAppPurchaseItem;

constexpr int kNotEnoughGemsText = 85, kPurchaseSuccessfulText = 82, kActiveBoostersText = 316, kCoinsText = 87;
// Groups shown when the store opens; More shows the others.
constexpr int kFirstShownGroup = 2, kLastShownGroup = 3;

constexpr int kHour = 3600, kDay = 24 * kHour;

struct BundleRow {
    Item item;
    UIStore::Bundle bundle;
};

// Each row gives the count per booster, then the seconds of unlimited boosters, then those of
// unlimited lives. bundle3, for example, adds four of each booster, a day of unlimited boosters
// and six hours of lives.
constexpr std::array<BundleRow, 6> kBundles{{
    {Item::bundle1, {1, kHour, 0}},
    {Item::bundle2, {2, 12 * kHour, 0}},
    {Item::bundle3, {4, kDay, 6 * kHour}},
    {Item::bundle4, {10, 3 * kDay, 12 * kHour}},
    {Item::bundle5, {24, 7 * kDay, kDay}},
    {Item::bundle0, {1, kHour, 0}},
}};

constexpr std::array<BoosterType, 6> kBundleBoosters{BoosterType::Turnover, BoosterType::Add3Cards,
                                                     BoosterType::AddJoker, BoosterType::Wild,
                                                     BoosterType::Fireworks, BoosterType::Undo};
constexpr std::array<BoosterType, 3> kUnlimitedBoosters{BoosterType::Turnover, BoosterType::Add3Cards,
                                                        BoosterType::AddJoker};

// Accepts the run from gems1 to bundle5 and, apart from it, bundle0; the items between them are
// refused. This is the only check before GemsCount is indexed, so an item let through here needs
// an entry there.
bool IsStoreItem(Item item) {
    const int n = static_cast<int>(item);
    return (n >= static_cast<int>(Item::gems1) && n <= static_cast<int>(Item::bundle5)) || item == Item::bundle0;
}

} // namespace

// Searches the table by item. An empty result is normal for a gem pack and means there are no
// extras to grant.
std::optional<UIStore::Bundle> UIStore::BundleOf(InAppPurchaseItem item) {
    for (const BundleRow& row : kBundles)
        if (row.item == item) return row.bundle;
    return std::nullopt;
}

void UIStore::NotifyUserHaveBought(InAppPurchaseItem item) {
    if (!IsStoreItem(item)) {
        engine::Log::Warning("Gem store has no item " + std::to_string(static_cast<int>(item)) + "; nothing granted");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIPurchaseSuccessful);
    // The entry is the item's distance from gems1: item 16 reads entry 0, worth 100 gems. bundle0,
    // item 30, reads entry 14, which is 0, so it skips the gem change and brings only its extras.
    if (const int gems = GemsCount[static_cast<size_t>(static_cast<int>(item) - kFirstGemsItem)]; gems > 0)
        DataManager::Instance().ChangeGemsCount(gems);
    if (const std::optional<Bundle> bundle = BundleOf(item)) GrantBundle(*bundle);
}

// Counts are added for all six boosters, unlimited time for only the first three of them. Bundles
// with no lives time, such as bundle1, leave LivesModel untouched.
void UIStore::GrantBundle(const Bundle& bundle) {
    BoosterModel& boosters = BoosterModel::Instance();
    for (BoosterType type : kBundleBoosters) boosters.ChangeCount(type, bundle.boosters, true);
    for (BoosterType type : kUnlimitedBoosters) boosters.AddUnlimitedTime(type, bundle.boosterSeconds);
    if (bundle.livesSeconds > 0) LivesModel::Instance().AddUnlimitedLivesTime(bundle.livesSeconds);
}

void UIStore::OnEnter() {
    UIBasePanel::OnEnter();
    // Groups are picked by their position in storeItems, so the third and fourth show first. Each
    // entry sets the whole list, which undoes an earlier tap on More.
    for (size_t i = 0; i < storeItems.size(); ++i)
        ViewShow::Set(storeItems[i], static_cast<int>(i) >= kFirstShownGroup && static_cast<int>(i) <= kLastShownGroup);
    ViewShow::Set(buttonMore, true);
    // The text list is a vector filled from outside and may be shorter or longer than GemsCount,
    // so both sizes bound the loop.
    for (size_t i = 0; i < textGemsCount.size() && i < GemsCount.size(); ++i)
        ViewText::Set(textGemsCount[i], std::to_string(GemsCount[i]));
    DataManager& data = DataManager::Instance();
    data.SetEnterStoreTimes(data.EnterStoreTimes() + 1);
}

// Leaving the store is where the farm would offer one of its packs; the store only asks, and
// whatever the farm answers opens nothing here.
void UIStore::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    static_cast<void>(AllPacksModel::Instance().CheckAllPack());
}

void UIStore::OnButtonMoreTaped() {
    UISound::ButtonTaped();
    for (const auto& group : storeItems) ViewShow::Set(group, true);
    ViewShow::Set(buttonMore, false);
}

// The button's number is the InAppPurchaseItem value itself, and no balance changes here.
void UIStore::OnButtonBuyTaped(int item) {
    UISound::ButtonTaped();
    SystemPorting::BuyItem(static_cast<InAppPurchaseItem>(item));
}

void UIStore::OnButtonBuyCoinsTaped(int id) {
    UISound::ButtonTaped();
    // The id indexes both GemsSpend and CoinsCount, which must stay the same length and order.
    if (id < 0 || id >= static_cast<int>(GemsSpend.size())) {
        engine::Log::Warning("Gem store has no exchange " + std::to_string(id));
        return;
    }
    DataManager& data = DataManager::Instance();
    // The gems are taken first, and a refusal ends the exchange before any coins are added.
    // Exchange 0 takes 120 gems and then gives 2000 coins.
    if (!data.ChangeGemsCount(-GemsSpend[static_cast<size_t>(id)])) {
        // The tips panel gets its message through this shared string, which is set before the
        // panel opens.
        UITips::contentString = MultiLanguageSolitaire::GetLanguageStringById(kNotEnoughGemsText);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return;
    }
    const int coins = CoinsCount[static_cast<size_t>(id)];
    data.ChangeCoinsCount(coins);
    UISuccessful::Show(MultiLanguageSolitaire::GetLanguageStringById(kPurchaseSuccessfulText),
                       MultiLanguageSolitaire::GetLanguageStringById(kActiveBoostersText) + " " + std::to_string(coins) +
                           " " + MultiLanguageSolitaire::GetLanguageStringById(kCoinsText),
                       UISuccessfullType::Coin);
}
