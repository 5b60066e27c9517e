/*
 * Turns a stored spin time into a wait; a wheel never spun answers 0 even without a clock.
 */
#include "game/liveops/SpinCountdown.h"

#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"

int SpinCountdown::SecondsToNext(const char* key, int periodSeconds) {
    const engine::Ticks spun = TickPrefs::Get(key);
    if (spun == 0) return 0;
    const TimeManager* clock = TimeManager::Instance();
    if (spun < 0 || !clock) return -1;
    const double since = clock->dateTime.SecondsSince(DateTime(spun));
    if (since <= 0) return -1;
    if (since >= periodSeconds) return 0;
    // Dropping the fraction rounds the wait up: 10.9 s into 3600 leaves 3590, never 0.
    return periodSeconds - static_cast<int>(since);
}
