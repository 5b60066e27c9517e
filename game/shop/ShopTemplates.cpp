/*
 * Calls the Register of each shop template group in turn, giving startup a single entry point for
 * them.
 */
#include "game/shop/ShopTemplates.h"

#include "game/shop/CoinShopTemplate.h"
#include "game/shop/GemStoreTemplate.h"
#include "game/shop/OfferTemplates.h"
#include "game/shop/PiggyTemplates.h"

void ShopTemplates::Register() {
    CoinShopTemplate::Register();
    GemStoreTemplate::Register();
    OfferTemplates::Register();
    PiggyTemplates::Register();
}
