#pragma once
#include "game/app/BigNum.h"

// The elevator's figures at one level, made afresh for each request. Manager boosts are not in
// it: the car applies them while it runs.
class ElevatorLevelData {
public:
    BigNum upgradeCash;     // price of the next level, without a cost boost
    BigNum totalExtraction; // nominal throughput per second
    BigNum load;            // what the car holds
    BigNum movementSpeed;   // floors per second
    BigNum loadingSpeed;    // cash per second loaded or unloaded
};
