#pragma once
#include "game/app/SecondTickLog.h"
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The daily booster wheel. So far only the game clock's second tick and the status event
// exist; the wheel's gate and spin stamp are not kept here yet, so the event never fires.
class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
public:
    // Raised when the seconds to the next spin change.
    static inline engine::Action<> actioStatusChanged;

    void TimePassOneSeconds() { SecondTickLog::Note("DailyBoosterWheelModel"); }
};
