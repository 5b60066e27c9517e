#pragma once
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/BoosterType.h"

// The panel that presents a newly unlocked booster. So far the booster its opener sets; the
// panel's icon, gift and buttons are not built yet.
class UIBoosterUnlock : public UIBasePanel {
public:
    static inline BoosterType boosterType = BoosterType::Turnover;
};
