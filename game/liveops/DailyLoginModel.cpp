#include "game/liveops/DailyLoginModel.h"

#include <string>

#include "engine/io/Prefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {
engine::IPrefs& Prefs() { return engine::Prefs::Get(); }
} // namespace

DailyLoginModel::DailyLoginModel() {
    TimeManager* clock = TimeManager::Instance();
    if (clock && clock->isNetworkTimeReady) isShowDailyLogin = true;
    else if (clock) m_timeArrived = clock->notifyNetworkTimeGot.Subscribe([this] { ShowDailyLoginState(); });
}

bool DailyLoginModel::IsValid() const { return LevelDataManager::Instance().OpenLevelsCount() > openLevel; }

bool DailyLoginModel::GetBonusCollected(int dayIndex) const {
    return Prefs().GetInt(kBonusKey + std::to_string(dayIndex), 0) == 1;
}

void DailyLoginModel::SetBonusCollected(int dayIndex) { Prefs().SetInt(kBonusKey + std::to_string(dayIndex), 1); }

int DailyLoginModel::GetDailyDay() {
    const TimeManager* clock = TimeManager::Instance();
    const DateTime now = clock ? clock->dateTime : DateTime::Now();
    const int year = now.year(), date = year * 1000 + now.dayOfYear();
    const int storedDate = Prefs().GetInt(kDateKey, 0);
    int day = Prefs().GetInt(kDayKey, 1);
    if (storedDate == date) return day;
    const bool newYear = storedDate / 1000 != year;
    day = storedDate == 0 ? 1 : day + 1;
    if (day > kDays || newYear) {
        day = 1;
        for (int d = 1; d <= kDays; ++d) Prefs().DeleteKey(kBonusKey + std::to_string(d));
    }
    Prefs().SetInt(kDayKey, day);
    Prefs().SetInt(kDateKey, date);
    return day;
}

void DailyLoginModel::ShowDailyLoginState() {
    isShowDailyLogin = true;
    GetDailyDay();
}
