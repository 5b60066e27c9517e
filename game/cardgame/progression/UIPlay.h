#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"

// The play panel, titled "Level" and the level number, which starts the current level. So far
// only the title, the Play button and today's count of retry videos are kept; the pre-level
// booster buttons and the retry offer are not yet.
class UIPlay : public UIBasePanel {
public:
    static constexpr const char* kRetryVideoKeyPrefix = "play_free_booster_by_video";
    static constexpr int kLevelTextId = 59;
    static constexpr int kPlayProgressStep = 4;

    engine::Ref<engine::Text> textTitle;

    void OnEnter() override;
    // Closes at once and switches to the level view, which deals the current level.
    void OnButtonPlayTaped();

    // Retry videos watched today (device date).
    static int GetTodayFreeBoosterVideoTimes();
    static void AddTodayFreeBoosterVideoTimes();
};
