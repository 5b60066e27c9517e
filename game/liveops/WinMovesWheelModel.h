#pragma once
#include "game/app/SecondTickLog.h"
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The win-moves wheel. So far its gate and the time to its next free spin; the spin itself
// and the status event's firing are not kept here yet.
class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
public:
    static constexpr const char* kSpinTimeKey = "win_move_spin_time";
    static constexpr int kOpenLevel = 1;
    static constexpr int kSpinSeconds = 172800;

    // Raised when the seconds to the next free spin change.
    static inline engine::Action<> actioStatusChanged;

    // The network time has arrived and the wheel's level is open.
    bool IsValid() const;
    // Seconds to the next free spin on the game clock: 0 when due, -1 when the stored spin
    // lies in the future.
    int GetNextSpinTime() const;

    void TimePassOneSeconds() { SecondTickLog::Note("WinMovesWheelModel"); }
};
