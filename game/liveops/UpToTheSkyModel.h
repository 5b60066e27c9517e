#pragma once
#include "game/app/BaseSingleton.h"

// The up-to-the-sky event, which never runs: it is never valid, and level results change
// nothing in it.
class UpToTheSkyModel : public BaseSingleton<UpToTheSkyModel> {
public:
    bool IsValid() const { return false; }
    // Seconds left of the event; it is never started, so none.
    int GetLeftTime() const { return 0; }
    void NotifyLevelPass(bool isPass) const {
        // Evaluated and dropped: the event has no effect.
        (void)isPass;
        (void)IsValid();
    }
};
