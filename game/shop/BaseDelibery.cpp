/*
 * Grants a bought daily delivery its first coins through DeliveryPurchase.
 */
#include "game/shop/BaseDelibery.h"

#include "game/shop/DeliveryPurchase.h"

void BaseDelibery::NotifyUserBought() { DeliveryPurchase::Grant(dataPrefix, firstCoins); }
