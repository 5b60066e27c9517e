#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

// Explains the free-gems video the first times the free gift is tapped; its watch button asks
// for the video while the day's allowance lasts.
class UIFreeGift : public UIBasePanel {
public:
    static constexpr int kMaxTimesText = 373;

    engine::Ref<engine::GameObject> objButtonWatch;
    engine::Ref<engine::GameObject> objButtonOk;

    void OnButtonVideoTaped();
    // The day's allowance is used up: the toast says so.
    static void ShowMaxTimesTip();
};
