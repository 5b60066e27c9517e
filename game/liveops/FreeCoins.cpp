#include "game/liveops/FreeCoins.h"

#include "game/app/DateTime.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"

bool FreeCoins::CanCollect() {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return false;
    const engine::Ticks last = TickPrefs::Get(kCollectKey);
    if (last <= 0) return true;
    return clock->dateTime.SecondsSince(DateTime(last)) > kWaitSeconds;
}
