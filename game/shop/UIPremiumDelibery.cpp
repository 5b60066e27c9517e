/*
 * Plays the tap sound, then asks the PremiumDelibery model to request the premium_delibery
 * purchase.
 */
#include "game/shop/UIPremiumDelibery.h"

#include "game/app/UISound.h"
#include "game/shop/PremiumDelibery.h"

void UIPremiumDelibery::OnButtonBuyTaped() {
    UISound::ButtonTaped();
    PremiumDelibery::Model().RequestPurchase(InAppPurchaseItem::premium_delibery);
}
