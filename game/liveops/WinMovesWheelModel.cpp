#include "game/liveops/WinMovesWheelModel.h"

#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/SpinCountdown.h"

bool WinMovesWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevel;
}

int WinMovesWheelModel::GetNextSpinTime() const { return SpinCountdown::SecondsToNext(kSpinTimeKey, kSpinSeconds); }
