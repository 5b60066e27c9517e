/*
 * Shows what the starter pack holds, sends its purchase to the host and pays it out. The buy tap
 * grants nothing; BuySuccessful is the grant, and being static it needs no open panel.
 */
#include "game/shop/UIStarterPack.h"

#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/ViewText.h"
#include "game/shop/OfferPack.h"
#include "game/shop/StarterPackIcon.h"

namespace {
constexpr int kBoughtTitle = 199, kPackName = 306;
} // namespace

void UIStarterPack::BuySuccessful() {
    OfferPack::Pay({BOOSTER_TYPE::BOOSTER_50X, BOOSTER_TIME::BOOSTER_TIME_1H},
                   {BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_1H});
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kBoughtTitle), MultiLanguage::GetLanguageStringById(kPackName),
                       UISuccessfullType::StarterPack);
    // Stored before the icon refreshes, so its redraw finds the pack bought. With no icon around,
    // the stored mark is all that is needed.
    StarterPackIcon::SetStaterPackBought();
    if (StarterPackIcon* icon = StarterPackIcon::Instance()) icon->RefreshContent();
}

void UIStarterPack::OnEnter() {
    UIBasePanel::OnEnter();
    // These boost labels are typed by hand and must match the boosts paid in BuySuccessful.
    ViewText::Set(text50X, OfferPack::BoostLine("50x", "1h"));
    ViewText::Set(text10X, OfferPack::BoostLine("10x", "1h"));
    ViewText::Set(textCash, OfferPack::CashLine());
    ViewText::Set(textCoin, OfferPack::CoinLine());
}

void UIStarterPack::OnButtonBuyTaped() {
    UISound::ButtonTaped();
    SystemPorting::BuyItem(InAppPurchaseItem::start_pack);
}
