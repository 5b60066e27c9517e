#pragma once
#include "game/liveops/RewardWheelPanel.h"

// The lucky wheel over the bonus panel: every spin costs coins, every sector pays.
class UILuckyWheel : public RewardWheelPanel {
public:
    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonSpinTaped();

protected:
    void OnSpinEnd() override;
};
