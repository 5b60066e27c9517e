#include "game/cardgame/progression/UIPlay.h"

#include "engine/io/Prefs.h"
#include "game/app/DeviceDayKey.h"

int UIPlay::GetTodayFreeBoosterVideoTimes() {
    return engine::Prefs::Get().GetInt(DeviceDayKey::Today(kRetryVideoKeyPrefix));
}

void UIPlay::AddTodayFreeBoosterVideoTimes() {
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kRetryVideoKeyPrefix), GetTodayFreeBoosterVideoTimes() + 1);
}
