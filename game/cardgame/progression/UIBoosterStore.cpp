/*
 * Sells six booster packs that are all described by one index: index % 3 picks the booster and
 * index < 3 the pack size. A purchase runs in a fixed order: check the index, charge the gems, add
 * the boosters, report the event, then fill the static fields of the success panel and open it.
 */
#include "game/cardgame/progression/UIBoosterStore.h"

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/cardgame/progression/BoosterModel.h"

namespace {

// This order is shared by the event names, the consecutive name texts and the success types, so
// changing it means changing them all.
constexpr BoosterType kOfferBoosters[] = {BoosterType::Wild, BoosterType::Fireworks, BoosterType::Undo};
constexpr const char* kOfferEvents[] = {"buy_booster_3wild",  "buy_booster_3fireworks",  "buy_booster_3undo",
                                        "buy_booster_10wild", "buy_booster_10fireworks", "buy_booster_10undo"};
constexpr int kSmallPack = 3;
constexpr int kLargePack = 10;

} // namespace

// Offer 4 gives 4 % 3 = 1, Fireworks, and as 4 is not below 3 it is the pack of 10.
BoosterType UIBoosterStore::OfferBooster(int index) { return kOfferBoosters[index % 3]; }

int UIBoosterStore::OfferCount(int index) { return index < 3 ? kSmallPack : kLargePack; }

// The index goes straight into the array, so callers must have checked it with IsOffer.
const char* UIBoosterStore::OfferEvent(int index) { return kOfferEvents[index]; }

std::string UIBoosterStore::OfferText(int index) {
    return std::to_string(OfferCount(index)) + " " +
           MultiLanguageSolitaire::GetLanguageStringById(kFirstNameTextId + index % 3);
}

void UIBoosterStore::OnEnter() {
    UIBasePanel::OnEnter();
    for (int i = 0; i < kOfferCount; ++i) {
        if (auto* t = textPrices[i].Get()) t->SetText(std::to_string(price[i]));
        if (auto* t = textDescriptions[i].Get()) t->SetText(OfferText(i));
    }
    SystemPorting::SendStatisticsToAndroid(kEnterEvent);
}

void UIBoosterStore::OnButtonBuyTaped(int index) {
    if (!IsOffer(index)) {
        engine::Log::Warning("UIBoosterStore: no offer " + std::to_string(index));
        return;
    }
    UISound::ButtonTaped();
    // A short balance opens the coin shop and buys nothing.
    if (!DataManager::Instance().ChangeGemsCount(-price[index])) return;
    BoosterModel::Instance().ChangeCount(OfferBooster(index), OfferCount(index), true);
    SystemPorting::SendStatisticsToAndroid(OfferEvent(index));
    UISuccessfulSolitaire::title = MultiLanguageSolitaire::GetLanguageStringById(kBoughtTextId);
    UISuccessfulSolitaire::content = OfferText(index);
    // Relies on the success types for Fireworks and Undo following Wild directly, in that order.
    UISuccessfulSolitaire::type =
        static_cast<UISuccessfulSolitaireType>(static_cast<int>(UISuccessfulSolitaireType::Wild) + index % 3);
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
}
