#pragma once
#include <string>

#include "game/app/BigNum.h"
#include "game/mall/management/BOOSTER_TIME.h"
#include "game/mall/management/BOOSTER_TYPE.h"

// What the starter pack and the holiday offer have in common: 2400 coins, two mall boosts put
// in stock, and ten days of the current mall's income paid as normal cash; and the lines their
// panels show for them.
class OfferPack {
public:
    static constexpr int kCoins = 2400;
    static constexpr float kSecondsPerHour = 3600, kHoursPerDay = 24, kDays = 10;

    struct Boost {
        BOOSTER_TYPE type;
        BOOSTER_TIME time;
    };

    // The current mall's income per second, times the seconds of ten days, one factor at a time.
    static BigNum TenDaysOfIncome();
    // The coins, then the two boosts in order, then the cash (always the normal cash type, so
    // an ice or fire mall's income still lands there).
    static void Pay(Boost first, Boost second);

    // "50x Income for 1h".
    static std::string BoostLine(const std::string& factor, const std::string& duration);
    static std::string CashLine();
    static std::string CoinLine();
};
