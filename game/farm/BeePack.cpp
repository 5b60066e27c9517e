/*
 * Shows one bee pack from the fixed tables in the class and handles its purchase in two separate
 * steps. OnButtonBuyTaped only asks the host to sell; nothing is granted until the host calls
 * NotifyUserHaveBought, which is static and so needs no open panel. Both take the pack's index
 * from outside and check it before use.
 */
#include "game/farm/BeePack.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/farm/AllPacksModel.h"
#include "game/farm/PickItemModel.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/SickleItemModel.h"

namespace {

// Names the columns of itemCouns in their table order; a column moved there must move here too,
// and kLives must stay equal to kLivesColumn.
enum Column { kGems, kWild, kLives, kPicks, kShovels, kSickles };

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

} // namespace

std::string BeePack::ItemText(int pack, int column) {
    // For the big pack, column 2 holds 7200 and is formatted as a time, while column 3 shows plain
    // 20. The caller must pass a pack and column within the table.
    const int count = itemCouns[static_cast<size_t>(pack)][static_cast<size_t>(column)];
    return column == kLivesColumn ? Utility::GetOneTimeSting(static_cast<float>(count)) : std::to_string(count);
}

std::string BeePack::PriceText(float price) {
    char buf[32];
    // Two decimals hide the float's rounding: 39.99f is slightly more than 39.99 and still prints
    // as $39.99.
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(price));
    return buf;
}

void BeePack::Start() {
    // Registered first because InvokeRepeating finds the method by this name.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void BeePack::RefreshContent() {
    const int pack = static_cast<int>(type);
    SetText(textTitle, MultiLanguageSolitaire::GetLanguageStringById(titleIds[static_cast<size_t>(pack)]));
    for (int i = 0; i < kItemColumns; ++i) SetText(textItemCount[static_cast<size_t>(i)], ItemText(pack, i));
    for (size_t i = 0; i < textPrrice.size(); ++i) SetText(textPrrice[i], PriceText(prices[static_cast<size_t>(pack)][i]));
    // Without network time, or once the offer is over, there is no time to show.
    const int left = AllPacksModel::Instance().GetPackLeftTime(static_cast<AllPackType>(pack));
    // An offer that never ran gives 0 and is still formatted as a time; only -1 leaves the text
    // blank.
    SetText(textLeftTime, left >= 0 ? Utility::GetWatchString(static_cast<float>(left)) : "");
}

void BeePack::OnButtonBuyTaped(int index) {
    UISound::ButtonTaped();
    if (index < 0 || index >= kPackCount) {
        engine::Log::Warning("Bee pack button " + std::to_string(index) + " names no pack; nothing bought");
        return;
    }
    // The three products must stay consecutive in InAppPurchaseItem, big, mid, small, since the
    // index is added to the first: index 2 asks for the product two after BeePackBig.
    SystemPorting::BuyItem(static_cast<InAppPurchaseItem>(static_cast<int>(InAppPurchaseItem::BeePackBig) + index));
}

// Every call grants the pack's full contents, so it must run once per purchase.
void BeePack::NotifyUserHaveBought(int index) {
    if (index < 0 || index >= kPackCount) {
        engine::Log::Warning("Bee pack " + std::to_string(index) + " does not exist; nothing granted");
        return;
    }
    const auto& items = itemCouns[static_cast<size_t>(index)];
    UISuccessfulSolitaire::type = UISuccessfulSolitaireType::BeePack;
    // The mall pop-up has no bee pack of its own; its pack picture stands for one.
    UISuccessful::Show(MultiLanguageSolitaire::GetLanguageStringById(kBoughtText),
                       MultiLanguageSolitaire::GetLanguageStringById(titleIds[static_cast<size_t>(index)]),
                       UISuccessfullType::StarterPack);
    DataManager::Instance().ChangeGemsCount(items[kGems]);
    BoosterModel::Instance().ChangeCount(BoosterType::Wild, items[kWild], true);
    // The table holds seconds: the mid pack's 3600 adds one hour.
    LivesModel::Instance().AddUnlimitedLivesTime(items[kLives]);
    PickItemModel& picks = PickItemModel::Instance();
    // SetCount takes a total, so the bought amount is added to the current count: 3 picks and the
    // small pack make 8. Shovels and sickles work the same way.
    picks.SetCount(picks.Count() + items[kPicks]);
    ShovelItemModel& shovels = ShovelItemModel::Instance();
    shovels.SetCount(shovels.Count() + items[kShovels]);
    SickleItemModel& sickles = SickleItemModel::Instance();
    sickles.SetCount(sickles.Count() + items[kSickles]);
}
