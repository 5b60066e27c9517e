/*
 * Chooses the clock on each call, so callers move to the game clock once it exists.
 */
#include "game/app/GameClock.h"

#include "game/app/TimeManager.h"

DateTime GameClock::Now() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->dateTime : DateTime::Now();
}
