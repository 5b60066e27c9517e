#include "game/cardgame/progression/UIAddMoves.h"

#include "engine/io/Prefs.h"
#include "game/app/DeviceDayKey.h"

int UIAddMoves::TodayVideoTimes() { return engine::Prefs::Get().GetInt(DeviceDayKey::Today(kVideoKeyPrefix)); }

void UIAddMoves::Add3CardsAndClose() {
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kVideoKeyPrefix), TodayVideoTimes() + 1);
    ++levelVideoAddCardsTimes;
}
