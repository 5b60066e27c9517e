#pragma once
#include "game/app/DateTime.h"

// The moment timed features stamp and compare against: the game clock, or the device's local
// time while no clock exists yet.
class GameClock {
public:
    static DateTime Now();
};
