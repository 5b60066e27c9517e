/*
 * Sells booster items for coins, spends the owned ones and lists the boosts that run. A purchase
 * goes from the offer table through the coin balance into BoosterDataManager, and a use takes the
 * item out again; both then call RefreshContent, which redraws prices, inventory, cash amounts and
 * running rows from the store. The refresh also keeps the cash amounts that a cash item pays, so
 * one has to run before such an item can be used. Button indices tie the handlers to the template.
 */
#include "game/mall/management/UIBooster.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/FloatText.h"
#include "game/app/GUIDE_TYPE.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/mall/management/ActiveBoosterItem.h"
#include "game/mall/management/BoostIncome.h"
#include "game/mall/management/UIIncomeOffer.h"
#include "game/mall/simulation/IdleCash.h"
#include "game/mall/simulation/UIGuide.h"

using T = BOOSTER_TYPE;
using D = BOOSTER_TIME;

namespace {

struct Offer {
    T type;
    D time;
    const char* label;  // before the income text; none for the cash items
    // Set or null together with label: the buy handler tests only label before it joins the two.
    const char* duration;
    UISuccessfullType icon;
};

// The position is the index of the buy button and also of the price in boosterCosts and the text
// in textCost, so the three must keep the same order.
constexpr std::array<Offer, 8> kOffers = {{
    {T::BOOSTER_2X, D::BOOSTER_TIME_1H, "2x ", " 1h", UISuccessfullType::Boost2x},
    {T::BOOSTER_2X, D::BOOSTER_TIME_12H, "2x ", " 12h", UISuccessfullType::Boost2x},
    {T::BOOSTER_4X, D::BOOSTER_TIME_7D, "4x ", " 7d", UISuccessfullType::Boost4x},
    {T::BOOSTER_10X, D::BOOSTER_TIME_1H, "10x ", " 1h", UISuccessfullType::Boost10x},
    {T::BOOSTER_10X, D::BOOSTER_TIME_12H, "10x ", " 12h", UISuccessfullType::Boost10x},
    {T::BOOSTER_50X, D::BOOSTER_TIME_1H, "50x ", " 1h", UISuccessfullType::Boost50x},
    {T::BOOSTER_CASH1, D::BOOSTER_TIME_NONE, nullptr, nullptr, UISuccessfullType::Cash},
    {T::BOOSTER_CASH2, D::BOOSTER_TIME_NONE, nullptr, nullptr, UISuccessfullType::Cash},
}};

// A day of the mall's idle income taken ten times.
constexpr float kOneDayFactor = 10.0f * 3600 * 24;
// Six of the tenfold days: an idle cash of 1 gives 864000 for the one-day amount and 5184000 for
// this one.
constexpr float kSixDays = 6;
// The 30-minute item pays a 24th of the day's cash and the 1-hour item a 48th, as the shop
// has always shown them.
constexpr float kHalfHourShare = 24, kHourShare = 48;

void Show(const engine::Ref<engine::GameObject>& view, bool shown) {
    if (engine::GameObject* go = view.Get()) go->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// A key that was not yet written reads as 0, so a new player still has the free offer.
bool FreeOfferTaken() { return engine::Prefs::Get().GetInt(BoosterDataManager::kFreeBoostKey, 0) != 0; }

// Aims the guide at a view and makes the step ready. The target is stored first, so that it is in
// place when the step becomes ready; a finished step is left alone.
void PointGuide(GUIDE_TYPE step, const engine::Ref<engine::GameObject>& target) {
    DataManager& data = DataManager::Instance();
    if (!data.IsGuideFinish(step)) {
        if (UIGuide* guide = UIGuide::Instance()) guide->guideTransforms[static_cast<size_t>(step)] = target;
        data.guideFinishAction.Invoke();
    }
    // Asked again because listeners of the action just raised may have changed the step. The ready
    // test keeps repeated refreshes from setting it over and over.
    if (!data.IsGuideReady(step) && !data.IsGuideFinish(step)) data.SetGuideReady(step, true);
}

} // namespace

void UIBooster::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

// The action is static and outlives the panel, so its listeners have to be dropped by hand; this
// removes the listeners of every subscriber.
void UIBooster::OnDestroy() { actionBoosterChanged.Clear(); }

void UIBooster::OnOpenAnimationFinshied() {
    const DataManager& data = DataManager::Instance();
    // The free purchase is pointed out only to a player whom the guide has brought to the store.
    if (data.IsGuideReady(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE))
        PointGuide(GUIDE_TYPE::GUIDE_BUY_FREE_BOOSTER, guideBuyBoosterTransform);
}

void UIBooster::OnButtonBoosterBuyTaped(int index) {
    UISound::ButtonTaped();
    if (index < 0 || index >= static_cast<int>(kOffers.size())) return;
    // Only the first offer can be free, and only until the preference flag is written; after that
    // it costs its table price.
    const bool free = index == 0 && !FreeOfferTaken();
    const int price = free ? 0 : BoosterDataManager::boosterCosts[static_cast<size_t>(index)];
    DataManager& data = DataManager::Instance();
    // The charge comes before everything else: when it is refused, no item is added and the guide
    // and the free flag stay as they were.
    if (!data.ChangeCoinsCount(-price)) return;
    const Offer& offer = kOffers[static_cast<size_t>(index)];
    BoosterDataManager::Instance().ChangeBooster(offer.type, 1, offer.time);
    // Buying the first offer finishes the guide step whether it was free or paid, but the flag is
    // written only when the free one was taken.
    if (index == 0) {
        data.SetGuideFinish(GUIDE_TYPE::GUIDE_BUY_FREE_BOOSTER);
        if (free) engine::Prefs::Get().SetInt(BoosterDataManager::kFreeBoostKey, 1);
    }
    // A timed offer reads like "2x " + text + " 1h"; a cash item has no label and takes the fixed
    // text.
    const std::string content = offer.label ? offer.label + MultiLanguage::GetLanguageStringById(kIncomeForText) + offer.duration
                                            : MultiLanguage::GetLanguageStringById(kInstantCashText);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kBoughtText), content, offer.icon);
    RefreshContent();
}

std::optional<BigNum> UIBooster::CashItemAmount(BOOSTER_TYPE type) const {
    // RefreshContent sets both together, so a missing one means that no refresh has run. The
    // caller then leaves the item unspent.
    if (!oneDayCash || !sixDayCash) return std::nullopt;
    switch (type) {
    case T::BOOSTER_CASH1: return *oneDayCash;
    case T::BOOSTER_CASH2: return *sixDayCash;
    // With a one-day amount of 4800 this pays 200 and the next case 100. RefreshContent divides by
    // the same constants for the texts, so what is shown and what is paid agree.
    case T::BOOSTER_CASH30M: return *oneDayCash / kHalfHourShare;
    case T::BOOSTER_CASH1H: return *oneDayCash / kHourShare;
    default: return std::nullopt;
    }
}

void UIBooster::OnButtonUseTaped(int index) {
    UISound::ButtonTaped();
    BoosterDataManager& store = BoosterDataManager::Instance();
    if (index >= 0 && index < kSlots) {
        // A slot is type * kBoosterDurationCount + time, the same numbering RefreshInventory uses
        // to fill the slots. It relies on both enums counting up from 0 without gaps.
        const auto type = static_cast<T>(index / kBoosterDurationCount);
        const auto time = static_cast<D>(index % kBoosterDurationCount);
        // The item goes first; a slot showing a count the store no longer has starts nothing.
        if (!store.UseBooster(type, time)) {
            // Redraws the counts, so the slot that was out of date shows the store's number.
            RefreshContent();
            return;
        }
        if (type == T::BOOSTER_2X) {
            DataManager& data = DataManager::Instance();
            data.SetGuideFinish(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE);
            data.SetGuideFinish(GUIDE_TYPE::GUIDE_USE_BOOSTER);
        }
        // Raised after the store has taken the item, so listeners that read the store see the
        // boost already started.
        actionBoosterChanged.Invoke();
        RefreshContent();
        return;
    }
    // Cash buttons count from 101, so 101 becomes 0. An index under 101 that was no timed slot
    // turns negative and is ignored.
    const int cash = index - kFirstCashIndex;
    if (cash < 0 || cash >= kCashItems) return;
    // The cash types follow the timed ones in BOOSTER_TYPE, so the first cash item has the value
    // kTimedBoosterCount.
    const auto type = static_cast<T>(kTimedBoosterCount + cash);
    if (const std::optional<BigNum> amount = CashItemAmount(type)) {
        store.UseCashItem(type, *amount);
        RefreshContent();
    }
}

void UIBooster::RefreshContent() {
    const DataManager& data = DataManager::Instance();
    SetText(totolTimes, "x" + FloatText::Write(BoostIncome::Multiplier(BoostIncome::Now(data.GetCurrentCashType(), data.GetCurrentBuilding()))));
    for (size_t i = 0; i < textCost.size(); ++i) SetText(textCost[i], std::to_string(BoosterDataManager::boosterCosts[i]));
    // Replaces the table price the loop has just written, so it must come after the loop.
    if (!FreeOfferTaken()) SetText(textCost[0], "0");
    RefreshInventory();
    // Kept until the next refresh: a cash item pays the figure last shown on the panel, even if
    // the idle cash has changed since.
    oneDayCash = IdleCash::idleCash * kOneDayFactor;
    sixDayCash = *oneDayCash * kSixDays;
    // One entry for each text in textCashItemValues, in the same order; the loop below runs over
    // the texts, so the two must grow together.
    const BigNum values[] = {*oneDayCash, *sixDayCash, *oneDayCash, *sixDayCash, *oneDayCash / kHalfHourShare,
                             *oneDayCash / kHourShare};
    for (size_t i = 0; i < textCashItemValues.size(); ++i) SetText(textCashItemValues[i], values[i].GetString());
    RefreshRows();
    Show(obj2xForever, UIIncomeOffer::Is2xIncome());
}

// Items with a count of 0 are hidden, and the whole inventory area with them when nothing is
// owned. The guide to using an item is tried only when there is one to use.
void UIBooster::RefreshInventory() {
    const BoosterDataManager& store = BoosterDataManager::Instance();
    bool any = false;
    for (int k = 0; k < kSlots; ++k) {
        const int count = store.GetBoosterCount(static_cast<T>(k / kBoosterDurationCount), static_cast<D>(k % kBoosterDurationCount));
        SetText(textInventoryLeft[static_cast<size_t>(k)], std::to_string(count) + " ");
        Show(inventoryBoosterItems[static_cast<size_t>(k)], count >= 1);
        any = any || count >= 1;
    }
    for (int l = 0; l < kCashItems; ++l) {
        const int count = store.GetBoosterCount(static_cast<T>(kTimedBoosterCount + l), D::BOOSTER_TIME_NONE);
        SetText(textInventoryCashLeft[static_cast<size_t>(l)], std::to_string(count) + " ");
        Show(inventoryCashItems[static_cast<size_t>(l)], count >= 1);
        any = any || count >= 1;
    }
    Show(gameObjectInventory, any);
    if (any) MarkUseGuide();
}

void UIBooster::MarkUseGuide() {
    const DataManager& data = DataManager::Instance();
    // Holds the use step back until the guide has at least reached the free purchase.
    if (data.IsGuideReady(GUIDE_TYPE::GUIDE_BUY_FREE_BOOSTER) || data.IsGuideFinish(GUIDE_TYPE::GUIDE_BUY_FREE_BOOSTER))
        PointGuide(GUIDE_TYPE::GUIDE_USE_BOOSTER, guideUseBoosterTransform);
}

// Matches the rows to the store without rebuilding the list: a running type without a row gets
// one, a row whose boost has ended is removed, and the others stay untouched.
void UIBooster::RefreshRows() {
    const BoosterDataManager& store = BoosterDataManager::Instance();
    bool anyRunning = false;
    for (int k = 0; k < kTimedBoosterCount; ++k) {
        const auto type = static_cast<T>(k);
        const bool running = store.GetBoosterLeftTime(type) > 0;
        anyRunning = anyRunning || running;
        auto row = std::find_if(activeBoosters.begin(), activeBoosters.end(), [type](const engine::Ref<ActiveBoosterItem>& r) {
            // A Ref whose row is gone matches no type, so a boost still running gets a new row.
            return r.Get() && r.Get()->boosterType == type;
        });
        if (running && row == activeBoosters.end()) AddActiveItemToGridLayout(type);
        if (!running && row != activeBoosters.end()) {
            // The view is destroyed first because erasing the entry makes the iterator invalid.
            engine::GameObject::Destroy(row->Get()->gameObject());
            activeBoosters.erase(row);
        }
    }
    // The permanent double income counts as something running although it has no row, so the "none
    // active" view stays hidden with it.
    const bool list = anyRunning || UIIncomeOffer::Is2xIncome();
    Show(gameObjectNoActive, !list);
    Show(activeGridViewTransform, list);
    Show(objActiveList, list);
}

void UIBooster::AddActiveItemToGridLayout(BOOSTER_TYPE type) {
    engine::GameObject* grid = activeGridViewTransform.Get();
    if (!grid) return;
    engine::GameObject* view = engine::Resources::Instantiate(kRowTemplate, grid);
    if (!view) return;
    view->SetName("ActiveBoosterItem");
    ActiveBoosterItem* row = view->GetComponent<ActiveBoosterItem>();
    if (!row) return;
    // The type is set before the row joins the list, since RefreshRows recognises rows by it.
    row->SetType(type);
    activeBoosters.emplace_back(row);
}
