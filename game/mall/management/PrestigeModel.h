#pragma once
#include <optional>
#include <string>

#include "game/app/BigNum.h"

// Prestige of one mall: its offer (multipliers now and next, the price after research) and
// the prestige itself, which charges that mall and raises that mall's count in one step. The
// success reward comes with the once-per-prestige flag, so it is paid once, when earned.
class PrestigeModel {
public:
    static constexpr int kSuccessCoins = 200;

    struct Offer {
        int fromTimes = 1;
        int toTimes = 1;
        std::string priceText;  // as shown; what is paid is this read back
        BigNum price;
    };
    enum class Result { Done, NotEnoughCash, NoOffer, NotOwned, PriceChanged };

    static bool IsMall(int cashType, int building);
    // Bought on the building map.
    static bool IsOwned(int cashType, int building);
    // None at the last count or for no mall.
    static std::optional<Offer> OfferFor(int cashType, int building);
    // Charges `shownPrice` (the text the player saw) for the mall's next prestige, raises its
    // count and makes it the current mall. Nothing changes unless the mall is owned, has a
    // further prestige, the price now is still the one shown and the wallet covers it.
    static Result Perform(int cashType, int building, const std::string& shownPrice);
    // The success reward of the mall's present count: sets its flag and pays the coins
    // together; false (nothing paid) when the count has none or it was paid already.
    static bool AwardSuccess(int cashType, int building, int prestige);
};
