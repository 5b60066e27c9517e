#pragma once
#include "game/app/SecondTickLog.h"
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The pinball jackpot. So far only the game clock's second tick and its event exist; the
// free drops and their refill period are not kept here yet, so the event never fires.
class JackpotModle : public BaseSingleton<JackpotModle> {
public:
    // Raised when the seconds to the next free-drop refill change.
    engine::Action<> OnPassOneSecond;

    void TimePassOneSeconds() { SecondTickLog::Note("JackpotModle"); }
};
