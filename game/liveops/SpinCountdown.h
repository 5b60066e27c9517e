#pragma once

// Seconds until a wheel's next free spin on the game clock, from the spin time stored under
// `key` and the wheel's period: 0 when never spun or the period has passed, -1 when the stored
// spin lies in the future or is no moment at all (negative), or there is no clock yet.
class SpinCountdown {
public:
    static int SecondsToNext(const char* key, int periodSeconds);
};
