#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/liveops/RewardWheelPanel.h"

// The daily booster wheel's panel: the day's free spin, or a come-back-later note once it is
// spent. Only the model's answer at the tap decides whether a spin runs.
class UIDailyBoosterWheel : public RewardWheelPanel {
public:
    engine::Ref<engine::GameObject> objComeBackLater;

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonSpinTaped();

protected:
    void OnSpinEnd() override;
};
