/*
 * Turns a tap on the buy button into a purchase request through the shared delivery model.
 */
#include "game/shop/UIDailyDelivery.h"

#include "game/app/UISound.h"
#include "game/shop/BaseDelibery.h"

void UIDailyDelivery::OnButtonBuyTaped() {
    UISound::ButtonTaped();
    BaseDelibery::Model().RequestPurchase(InAppPurchaseItem::daily_delivery);
}
