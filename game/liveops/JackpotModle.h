#pragma once
#include "game/app/SecondTickLog.h"
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The pinball jackpot. So far its gate, the free drops left and their events; the drops, their
// refill period and the first-use step are not kept here yet, so the events never fire.
class JackpotModle : public BaseSingleton<JackpotModle> {
public:
    static constexpr const char* kFreeDropKey = "jackpot_free_drop_times";
    static constexpr int validLevelCount = 10;

    // Raised when the seconds to the next free-drop refill change.
    engine::Action<> OnPassOneSecond;
    // Raised when the free drops change.
    engine::Action<> OnChangeFreeTimes;

    bool IsValid() const;
    int GetFreeCount() const;

    void TimePassOneSeconds() { SecondTickLog::Note("JackpotModle"); }
};
