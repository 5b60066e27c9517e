#include "game/liveops/DailyWinModel.h"

#include "engine/io/Prefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

bool DailyWinModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevel;
}

bool DailyWinModel::IsFirstWin() const { return engine::Prefs::Get().GetInt(kFirstWinKey) == 1; }

void DailyWinModel::SetFirstWin(bool isWin) const {
    if (IsValid()) engine::Prefs::Get().SetInt(kFirstWinKey, isWin ? 1 : 0);
}
