/*
 * Sells lasting double idle cash: the button only asks the host for the purchase, and
 * BuySuccessful, a separate call, stores the ownership that Is2xIncome reads.
 */
#include "game/mall/management/UIIdleCashOffer.h"

#include "engine/io/Prefs.h"
#include "game/app/AudioManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISuccessful.h"

namespace {
constexpr int kBoughtTitle = 199;
constexpr int kOfferName = 106;
} // namespace

void UIIdleCashOffer::BuySuccessful() {
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kBoughtTitle), MultiLanguage::GetLanguageStringById(kOfferName),
                       UISuccessfullType::Idle2xForever);
}

// A missing key reads as 0, so the offer counts as not owned until a grant has stored 1.
bool UIIdleCashOffer::Is2xIncome() { return engine::Prefs::Get().GetInt(kBoughtKey, 0) == 1; }

void UIIdleCashOffer::OnButtonBuy() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    SystemPorting::BuyItem(InAppPurchaseItem::idle_cash_offer);
}
