/*
 * Passes this delivery's own key prefix and first coins to the shared grant.
 */
#include "game/shop/PremiumDelibery.h"

#include "game/shop/DeliveryPurchase.h"

void PremiumDelibery::NotifyUserBought() { DeliveryPurchase::Grant(dataPrefix, firstCoins); }
