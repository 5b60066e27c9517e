#pragma once
#include <string>
#include <string_view>

// The purchase of a coin delivery, shared by the daily and the premium one: the delivery is
// bought, its first collect falls due 24 hours of game clock from now, and its first coins
// are paid, with the mall's reward pop-up.
class DeliveryPurchase {
public:
    static void Grant(std::string_view dataPrefix, int firstCoins);
    static std::string BoughtKey(std::string_view dataPrefix);
    static std::string CollectTimeKey(std::string_view dataPrefix);
};
