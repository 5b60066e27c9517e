#pragma once
#include "game/app/BigNum.h"

// The warehouse's figures at one level, made afresh for each request.
class WarehouseLevelData {
public:
    BigNum upgradeCash;       // price of the next level, without a cost boost
    BigNum totalExtraction;   // nominal throughput per second of all porters
    BigNum transporters;      // porters at work, never scaled
    BigNum loadPerTansporter;
    BigNum loadingSpeed;
    BigNum walkingSpeed;
};
