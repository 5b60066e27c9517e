#pragma once
#include "game/app/SecondTickLog.h"
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The farm's daily login calendar. So far only the game clock's second tick and the status
// event exist; the claims and their day stamp are not kept here yet, so the event never fires.
class DailyLoginFarmModel : public BaseSingleton<DailyLoginFarmModel> {
public:
    // Raised when the seconds to the next claim change.
    static inline engine::Action<> actioStatusChanged;

    void TimePassOneSeconds() { SecondTickLog::Note("DailyLoginFarmModel"); }
};
