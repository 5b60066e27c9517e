#include "game/liveops/DailyWinModel.h"

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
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

namespace {
// Year and day of the year of the game clock, as one number.
int Today() {
    const DateTime now = GameClock::Now();
    return now.year() * 1000 + now.dayOfYear();
}
} // namespace

bool DailyWinModel::IsDailyFirstWin() const {
    return IsValid() && IsFirstWin() && engine::Prefs::Get().GetInt(kClaimDateKey) != Today();
}

void DailyWinModel::SetDailyWineTime() const { engine::Prefs::Get().SetInt(kClaimDateKey, Today()); }

bool DailyWinModel::IsCollectSticker() const { return engine::Prefs::Get().GetInt(kClaimDateKey) == Today(); }
