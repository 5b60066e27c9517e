#pragma once
#include "game/app/UIBasePanel.h"
#include "game/liveops/UpToTheSkyModel.h"

// The up-to-the-sky event's panel, which never opens: the event is never valid.
class UIUpToTheSky : public UIBasePanel {
public:
    // Consults the event (making its model on first use) and opens nothing.
    static bool TryToShow() {
        (void)UpToTheSkyModel::Instance().IsValid();
        return false;
    }
};
