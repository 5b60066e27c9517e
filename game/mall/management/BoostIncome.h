#pragma once
#include <array>

#include "game/app/BigNum.h"
#include "game/mall/management/BOOSTER_TYPE.h"

// What the running boosts make of income, from the boosts' seconds left alone, so that the
// strip, the pop-ups and the building map compute it one way for any time away.
class BoostIncome {
public:
    using Left = std::array<double, kTimedBoosterCount>;

    // Income factor of each timed kind.
    static constexpr std::array<int, kTimedBoosterCount> boosterTimes = {2, 4, 5, 10, 20, 50, 100, 500};
    static constexpr float kIncomeOfferAdds = 2;

    struct Boosts {
        Left left{};             // seconds left of each timed kind
        double adLeft = 0;       // seconds left of the mall's ad boost
        bool incomeOffer = false;  // the permanent 2x income offer
        bool idleOffer = false;    // the permanent 2x idle cash offer
        float adFactor = 2;        // the ad boost's income factor while it runs
        bool rain = false;         // the farm's rain doubles whatever the rest comes to
    };

    // The income multiplier: the running kinds' factors summed, 2 more with the income offer,
    // times the ad boost's factor while it runs; 1 when that comes to 1 or less; twice that
    // while it rains on the farm.
    static float Multiplier(const Boosts& boosts);
    // The cash a mall earned over `seconds` away at `rate` per second. While boosts run only
    // the seconds they cover count, at their factors, and the ad boost doubles the boosted
    // seconds it overlaps; with none, every second counts once. The idle offer doubles it.
    static BigNum Earned(const BigNum& rate, float seconds, const Boosts& boosts);
    // The boosts as they stand now for mall (cashType, building).
    static Boosts Now(int cashType, int building);
};
