/*
 * Shows the holiday offer's contents, asks the host to sell it, and pays it in BuySuccessful. The
 * tap itself grants nothing.
 */
#include "game/shop/UIHolidayOffer.h"

#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/ViewText.h"
#include "game/shop/LeftButtons.h"
#include "game/shop/OfferPack.h"

namespace {
constexpr int kBoughtTitle = 199, kOfferName = 320;
} // namespace

void UIHolidayOffer::BuySuccessful() {
    // The two boosts must agree with the "4x", "7d", "10x" and "1h" labels that OnEnter writes,
    // because those are separate literals.
    OfferPack::Pay({BOOSTER_TYPE::BOOSTER_4X, BOOSTER_TIME::BOOSTER_TIME_7D},
                   {BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_1H});
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kBoughtTitle), MultiLanguage::GetLanguageStringById(kOfferName),
                       UISuccessfullType::HolidayOffer);
    // Marked as bought before the refresh, so the column redraws with the purchase already known.
    // The column may be absent, and the mark is stored regardless.
    LeftButtons::SeHoidayPackBought();
    if (LeftButtons* column = LeftButtons::Instance()) column->RefreshContent();
}

void UIHolidayOffer::OnEnter() {
    UIBasePanel::OnEnter();
    ViewText::Set(text4X, OfferPack::BoostLine("4x", "7d"));
    ViewText::Set(text10X, OfferPack::BoostLine("10x", "1h"));
    ViewText::Set(textCash, OfferPack::CashLine());
    ViewText::Set(textCoin, OfferPack::CoinLine());
}

void UIHolidayOffer::OnButtonBuyTaped() {
    UISound::ButtonTaped();
    SystemPorting::BuyItem(InAppPurchaseItem::holiday_offer);
}
