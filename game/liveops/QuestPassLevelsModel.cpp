#include "game/liveops/QuestPassLevelsModel.h"

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"

namespace {
constexpr double kDaySeconds = 86400;
}

int QuestPassLevelsModel::IndexLevels() const {
    const DateTime today = GameClock::Now().date();
    const engine::Ticks stamp = TickPrefs::Get(kTodayStampKey);
    if (stamp == 0 || today.SecondsSince(DateTime(stamp)) >= kDaySeconds) {
        TickPrefs::Set(kTodayStampKey, today.ticks());
        SetIndexLevels(0);
    }
    return engine::Prefs::Get().GetInt(kTodayKey);
}

void QuestPassLevelsModel::SetIndexLevels(int value) const { engine::Prefs::Get().SetInt(kTodayKey, value); }

int QuestPassLevelsModel::PassLevels10() const { return engine::Prefs::Get().GetInt(kTenKey); }

void QuestPassLevelsModel::SetPassLevels10(int value) const { engine::Prefs::Get().SetInt(kTenKey, value); }

int QuestPassLevelsModel::PassLevels3() const { return engine::Prefs::Get().GetInt(kThreeKey); }

void QuestPassLevelsModel::SetPassLevels3(int value) const { engine::Prefs::Get().SetInt(kThreeKey, value); }
