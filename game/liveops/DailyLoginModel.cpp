/*
 * Keeps the login day, the date it was last stepped on and a taken flag for each day in the
 * preferences, and pays a day's boosters out of one flat reward table. The constructor fills that
 * table, then steps the day at once or waits for the network time to do it. GetDailyDay reads like
 * a getter but writes the store.
 */
#include "game/liveops/DailyLoginModel.h"

#include <algorithm>
#include <string>

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

std::string BonusKey(int day) { return DailyLoginModel::kBonusKey + std::to_string(day); }

bool NetworkTimeReady() {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady;
}

} // namespace

DailyLoginModel::DailyLoginModel() {
    for (size_t i = 0; i < itemList.size(); ++i) rewardItems.AddItem(itemList[i], itemCountList[i], unlimitedSecondsList[i]);
    if (NetworkTimeReady()) ShowDailyLoginState();
    else if (TimeManager* clock = TimeManager::Instance())
        m_timeArrived = clock->notifyNetworkTimeGot.Subscribe([this] { ShowDailyLoginState(); });
}

bool DailyLoginModel::IsValid() const { return LevelDataManager::Instance().OpenLevelsCount() > openLevel; }

void DailyLoginModel::ClearBonuses() {
    for (int d = 1; d <= kDays; ++d) Prefs().SetInt(BonusKey(d), 0);
}

int DailyLoginModel::GetDailyDay() {
    if (!NetworkTimeReady()) return std::clamp(Prefs().GetInt(kDayKey, 0), 1, kDays);
    const DateTime now = GameClock::Now();
    const int year = now.year(), dayOfYear = now.dayOfYear();
    // An empty store reads year 0, so the first dated call ever lands here and starts at day 1.
    if (year > Prefs().GetInt(kYearKey, 0)) {
        ClearBonuses();
        Prefs().SetInt(kDayKey, 1);
    } else if (dayOfYear != Prefs().GetInt(kDayOfYearKey, 0)) {
        const int day = Prefs().GetInt(kDayKey, 0);
        if (day >= kDays) {
            ClearBonuses();
            Prefs().SetInt(kDayKey, 1);
        } else {
            // A damaged store's negative day starts the cycle again rather than counting up to it.
            Prefs().SetInt(kDayKey, std::max(day, 0) + 1);
        }
    }
    // Storing the date is what makes further calls on the same day leave the login day alone.
    Prefs().SetInt(kYearKey, year);
    Prefs().SetInt(kDayOfYearKey, dayOfYear);
    return std::clamp(Prefs().GetInt(kDayKey, 1), 1, kDays);
}

bool DailyLoginModel::GetBonusCollected(int dayIndex) const { return Prefs().GetInt(BonusKey(dayIndex), 0) == 1; }

void DailyLoginModel::SetBonusCollected(int dayIndex, bool isCollected) {
    Prefs().SetInt(BonusKey(dayIndex), isCollected ? 1 : 0);
}

bool DailyLoginModel::CollectBonus(int dayIndex) {
    if (dayIndex < 1 || dayIndex > kDays || GetBonusCollected(dayIndex)) return false;
    // Marked before the grant, so a repeated call finds the flag set and pays nothing.
    SetBonusCollected(dayIndex, true);
    const int first = FirstEntry(dayIndex);
    for (int i = first; i < first + EntryCount(dayIndex); ++i) rewardItems.Grant(i);
    return true;
}

int DailyLoginModel::GetDailyRewardNextTime() const {
    const DateTime now = GameClock::Now();
    // At 23:59:30 this is 86400 - 82800 - 3540 - 30 = 30.
    return std::max(0, 86400 - 3600 * now.hour() - 60 * now.minute() - now.second());
}

void DailyLoginModel::ShowDailyLoginState() {
    isShowDailyLogin = NetworkTimeReady();
    GetDailyDay();
}

// Days 1 to 4 start at entries 0 to 3, then days 5, 6 and 7 at 5, 7 and 9. Together with
// EntryCount this covers the twelve entries without gap or overlap, day 7 taking 9, 10 and 11, so
// the two formulas must change together.
int DailyLoginModel::FirstEntry(int day) { return day <= 4 ? day - 1 : 2 * day - 5; }

int DailyLoginModel::EntryCount(int day) { return day <= 3 ? 1 : day <= 6 ? 2 : 3; }
