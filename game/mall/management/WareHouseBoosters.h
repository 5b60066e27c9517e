#pragma once
#include "game/app/BigNum.h"

// The income multiplier of the current mall and the cash a mall earns while away.
class WareHouseBoosters {
public:
    static inline float totalTimes = 1.0f;

    // Earnings over a time away at the mall's stored rate, or at a rate kept with the interval.
    static BigNum GetIdleCashByTime(float timePassed, int cashType, int building);
    static BigNum GetIdleCashByTime(float timePassed, int cashType, int building, const BigNum& rate);
};
