#include "game/liveops/WeeklyRaceModel.h"

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

std::string WeeklyRaceModel::WeekKey() {
    const DateTime now = GameClock::Now();
    return kPassedKeyPrefix + std::to_string(now.year()) + "_" + std::to_string(now.dayOfYear() / 7);
}

void WeeklyRaceModel::NotifyPassNewLevel() const {
    engine::Prefs::Get().SetInt(WeekKey(), LevelsPassedThisWeek() + 1);
}

int WeeklyRaceModel::LevelsPassedThisWeek() const { return engine::Prefs::Get().GetInt(WeekKey()); }

bool WeeklyRaceModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() > kOpenLevels;
}
