#pragma once
#include "game/app/PanelSingleton.h"

// The panel that collects the away earnings of a cash type's five malls. So far only the
// cash type whose earnings were doubled by a video is kept; the totals, their payment and the
// away-time stamps are not yet.
class UICollectMenu : public PanelSingleton<UICollectMenu> {
public:
    // -1 until a video doubled a collect.
    int doubledCashType = -1;

    void DoVideoDuble(int cashType) { doubledCashType = cashType; }
};
