#pragma once
#include "game/app/BigNum.h"

// The figures of one store at one level, made afresh for each request.
class StoreLevelData {
public:
    BigNum openCash;        // price of the upgrade from this level to the next
    BigNum clerkCount;      // working clerks (a station has six places)
    BigNum walkingSpeed;
    BigNum workingSpeed;
    BigNum clerkCapacity;   // stock one clerk adds per trip
    BigNum totalExtraction; // output per second before manager boosts

    // Output per second with the store manager's running speed boosts, for display.
    BigNum GetTotal(int layer) const;

    // The output of clerks carrying `capacity` at the two speeds.
    static BigNum Output(const BigNum& capacity, const BigNum& workingSpeed, const BigNum& walkingSpeed,
                         const BigNum& clerks);
};
