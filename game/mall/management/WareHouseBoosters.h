#pragma once
#include "game/app/BigNum.h"

// The income multiplier of the current mall and the cash a mall earns while away. So far no
// boost is kept, so the multiplier stays 1 and the time away is paid at the stored rate, twice
// over with the permanent idle offer.
class WareHouseBoosters {
public:
    static inline float totalTimes = 1.0f;

    static BigNum GetIdleCashByTime(float timePassed, int cashType, int building);
};
