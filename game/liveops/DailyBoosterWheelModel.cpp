#include "game/liveops/DailyBoosterWheelModel.h"

#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/SpinCountdown.h"

bool DailyBoosterWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyBoosterWheelModel::GetNextSpinTime() const {
    return IsValid() ? SpinCountdown::SecondsToNext(kSpinTimeKey, kSpinSeconds) : -1;
}
