#include "game/liveops/WinMovesWheelModel.h"

#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

bool WinMovesWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevel;
}

int WinMovesWheelModel::GetNextSpinTime() const {
    const engine::Ticks spun = TickPrefs::Get(kSpinTimeKey);
    const TimeManager* clock = TimeManager::Instance();
    if (spun == 0 || !clock) return 0;
    const double since = clock->dateTime.SecondsSince(DateTime(spun));
    if (since <= 0) return -1;
    if (since >= kSpinSeconds) return 0;
    return kSpinSeconds - static_cast<int>(since);
}
