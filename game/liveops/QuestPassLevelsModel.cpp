/*
 * Keeps the win counters and the day stamps in stored preferences. The chest counters carry over
 * from day to day until Collect empties them, while the daily count depends on its stamp and is
 * reset by the first IndexLevels call of a new day.
 */
#include "game/liveops/QuestPassLevelsModel.h"

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"

namespace {
constexpr double kDaySeconds = 86400;
}

bool QuestPassLevelsModel::IsToday(const char* stampKey) {
    const engine::Ticks stamp = TickPrefs::Get(stampKey);
    // Measured from today's midnight: a stamp of that midnight gives 0 and passes, yesterday's
    // gives 86400 and fails. Zero means no stamp.
    return stamp != 0 && GameClock::Now().date().SecondsSince(DateTime(stamp)) < kDaySeconds;
}

bool QuestPassLevelsModel::IsSameDay() const { return IsToday(kTodayStampKey); }

int QuestPassLevelsModel::IndexLevels() {
    if (!IsSameDay()) {
        TickPrefs::Set(kTodayStampKey, GameClock::Now().date().ticks());
        SetIndexLevels(0);
        return 0;
    }
    indexLevels = engine::Prefs::Get().GetInt(kTodayKey);
    return indexLevels;
}

// Leaves the day stamp alone, so on a new day IndexLevels has to run first or it will reset this
// value to 0.
void QuestPassLevelsModel::SetIndexLevels(int value) {
    indexLevels = value;
    engine::Prefs::Get().SetInt(kTodayKey, value);
}

int QuestPassLevelsModel::PassLevels10() const { return engine::Prefs::Get().GetInt(kTenKey); }

void QuestPassLevelsModel::SetPassLevels10(int value) const { engine::Prefs::Get().SetInt(kTenKey, value); }

int QuestPassLevelsModel::PassLevels3() const { return engine::Prefs::Get().GetInt(kThreeKey); }

void QuestPassLevelsModel::SetPassLevels3(int value) const { engine::Prefs::Get().SetInt(kThreeKey, value); }

bool QuestPassLevelsModel::Collect(int goal) const {
    if (Counter(goal) < goal) return false;
    // Wins beyond the goal are dropped: 5 towards 3 also leaves 0.
    if (goal == kThreeGoal)
        SetPassLevels3(0);
    else
        SetPassLevels10(0);
    return true;
}

void QuestPassLevelsModel::SetCollected() const { TickPrefs::Set(kCollectStampKey, GameClock::Now().date().ticks()); }

bool QuestPassLevelsModel::IsCollected() const { return IsToday(kCollectStampKey); }

int QuestPassLevelsModel::GetDailyLeftTime() const {
    const DateTime now = GameClock::Now();
    return static_cast<int>(now.date().AddSeconds(kDaySeconds).SecondsSince(now));
}
