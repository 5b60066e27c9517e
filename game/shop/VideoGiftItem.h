#pragma once
#include "engine/core/Component.h"

// The free-gems video widget of the home map. So far only the day's count of free-gems videos
// is kept; the widget's look and its video button are not yet.
class VideoGiftItem : public engine::Component {
public:
    static constexpr const char* kWatchTimesKeyPrefix = "video_watch_times_";

    // Free-gems videos watched today (device date); the last value read or written.
    static inline int videoWatchTimesToday = 0;

    static int VideoWatchTimesToday();
    static void SetVideoWatchTimesToday(int times);
};
