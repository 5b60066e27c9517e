#pragma once
#include "game/app/UIBasePanel.h"

// The panel that hands out a free pre-level booster after the retry video. So far only the
// booster waiting for the next level start is kept; the draw and the panel's content are not
// yet, so it stays -1.
class UIRetryBooster : public UIBasePanel {
public:
    // The granted booster's item kind (4, 5 or 6), -1 for none.
    static inline int boosterType = -1;
};
