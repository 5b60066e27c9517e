#pragma once
#include <string>

#include "game/app/BigNum.h"

// The payment of a mall's kept time away. The interval the mall screen set down stays until
// one payment takes it, so the collect button, the video and a late video reply can race
// without paying twice, and a kill before the payment's frame is committed loses nothing.
class IdleCashPayout {
public:
    // The kept interval's earnings in the shown short form; "0" when nothing is kept.
    static std::string ShownAmount(int cashType, int building);
    // Seconds kept (0 when none).
    static float KeptSeconds(int cashType, int building);
    // Pays `shown` read back, times `factor`, into the mall's wallet and ends the kept
    // interval in the same step. Nothing kept: pays nothing and returns false.
    static bool Pay(int cashType, int building, const std::string& shown, float factor);
    // As Pay, at the amount the kept interval earns now.
    static bool PayKept(int cashType, int building, float factor);
};
