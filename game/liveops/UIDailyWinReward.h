#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class GameObject;
}

// A reward notice of the daily win that has no panel kind, so nothing opens it.
class UIDailyWinReward : public UIBasePanel {
public:
    static inline bool isRewards = false;

    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::GameObject> panelTip;

    void OnEnter() override;
    void ButtonClaim();
};
