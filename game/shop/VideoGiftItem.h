#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The card side's free gift on the home map, from the 8th open level: its gift opens the bonus
// panel, and its watch button runs the free-gems video, ten a day, explained by the free-gift
// panel the first three times it is tapped.
class VideoGiftItem : public engine::Component {
public:
    static constexpr const char* kWatchTimesKeyPrefix = "video_watch_times_";
    static constexpr const char* kShowTimesKey = "video_dialog_show_times";
    static constexpr int kOpenLevel = 8;
    static constexpr int kVideosPerDay = 10;
    // Taps that open the explaining panel before the video is asked for straight away.
    static constexpr int kExplainedTaps = 3;

    // Free-gems videos watched today (device date); the last value read or written.
    static inline int videoWatchTimesToday = 0;

    static int VideoWatchTimesToday();
    static void SetVideoWatchTimesToday(int times);

    engine::Ref<engine::GameObject> objContent;
    int openLevel = kOpenLevel;

    void RefreshContent();
    void OnButtonTaped();
    void OnButtonWatchTapd();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Action<>::Token videoToken = 0;
};
