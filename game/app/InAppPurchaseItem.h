#pragma once
#include <cstdint>

// The items the host sells; their prices are the host's. Items 1 to 6 are the six coin packs
// (coins + pack index).
enum class InAppPurchaseItem : std::int32_t {
    coins = 1,
    income_2x_offer = 7,
    idle_cash_offer = 8,
    start_pack = 9,
    remove_ads = 10,
    premium_delibery = 11,
    daily_delivery = 12,
    holiday_offer = 13,
    first_puchase = 14,
    piggyBank = 15,
    gems1 = 16,
    gems2 = 17,
    gems3 = 18,
    gems4 = 19,
    gems5 = 20,
    gems6 = 21,
    bundle1 = 22,
    bundle2 = 23,
    bundle3 = 24,
    bundle4 = 25,
    bundle5 = 26,
    BeePackBig = 27,
    BeePackMid = 28,
    BeePackSmall = 29,
    bundle0 = 30,
};

constexpr int kFirstPurchaseItem = 1;
constexpr int kLastPurchaseItem = 30;
