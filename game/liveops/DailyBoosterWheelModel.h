#pragma once
#include "game/app/SecondTickLog.h"
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The daily booster wheel. So far its gate and the time to its next free spin; the spin itself
// and the status event's firing are not kept here yet.
class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
public:
    static constexpr const char* kSpinTimeKey = "daily_booster_spin_time";
    static constexpr int openLevel = 15;
    static constexpr int kSpinSeconds = 86400;

    // Raised when the seconds to the next spin change.
    static inline engine::Action<> actioStatusChanged;

    // The network time has arrived and the wheel's level is open.
    bool IsValid() const;
    // Seconds to the next free spin on the game clock: 0 when due, -1 while the wheel is not
    // valid or the stored spin lies in the future.
    int GetNextSpinTime() const;

    void TimePassOneSeconds() { SecondTickLog::Note("DailyBoosterWheelModel"); }
};
