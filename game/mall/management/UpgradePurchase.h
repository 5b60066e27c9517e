#pragma once
#include "game/app/BigNum.h"
#include "game/mall/management/UpgradeOffer.h"

class UpgradeStation;

// An upgrade tap: the offer priced now, from the present wallet, blue gems and cost boost, and
// bought only when it is the offer the player saw. Cash and blue gems are taken together or not
// at all, before the station rises, and the milestone coins are paid with the levels.
class UpgradePurchase {
public:
    enum class Outcome { Bought, Changed, Refused };

    struct Result {
        Outcome outcome = Outcome::Refused;
        int steps = 0;
        int coins = 0;
    };

    // The offer of the station's stored mode at this moment.
    static UpgradeOffer::Offer Quote(UpgradeStation& station);
    // Changed (nothing paid) when the offer moved since `shown`, so that it is shown again first.
    static Result Buy(UpgradeStation& station, const UpgradeOffer::Offer& shown);
    // Takes the price from the current wallet and the gems; false with both left as they were.
    static bool Pay(const BigNum& price, int gems);
};
