/*
 * Sells lasting double income in two separate steps: the button asks the host for the purchase,
 * and BuySuccessful stores the ownership in the preferences and shows the reward. Is2xIncome reads
 * the stored value on each call, so a grant counts from the next query on.
 */
#include "game/mall/management/UIIncomeOffer.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/app/AudioManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISuccessful.h"

namespace {
constexpr int kBoughtTitle = 199;
constexpr int kOfferName = 101;
} // namespace

void UIIncomeOffer::BuySuccessful() {
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kBoughtTitle), MultiLanguage::GetLanguageStringById(kOfferName),
                       UISuccessfullType::Income2xForever);
}

// Only a stored 1 means owned; with no entry the default 0 gives false.
bool UIIncomeOffer::Is2xIncome() { return engine::Prefs::Get().GetInt(kBoughtKey, 0) == 1; }

void UIIncomeOffer::OnEnter() {
    UIBasePanel::OnEnter();
    gameObject()->SetName("UIIncomeOffer");
}

void UIIncomeOffer::OnButtonBuyTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    SystemPorting::BuyItem(InAppPurchaseItem::income_2x_offer);
}
