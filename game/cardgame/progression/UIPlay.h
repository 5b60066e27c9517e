#pragma once
#include "game/app/UIBasePanel.h"

// The play panel. So far only today's count of retry videos is kept; the panel itself
// (level, boosters, the retry offer) is not yet.
class UIPlay : public UIBasePanel {
public:
    static constexpr const char* kRetryVideoKeyPrefix = "play_free_booster_by_video";

    // Retry videos watched today (device date).
    static int GetTodayFreeBoosterVideoTimes();
    static void AddTodayFreeBoosterVideoTimes();
};
