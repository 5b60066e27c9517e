#pragma once
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/MonoSingleton.h"

namespace engine {
class Slider;
}

// The mall's watch-a-video-for-coins widget. Its bar fills over five videos a day (the game
// clock's day of the year); each video pays a handful of coins, and the day's fifth also a
// 10x income boost.
class WatchAd : public MonoSingleton<WatchAd> {
public:
    static constexpr const char* kLastWatchDayKey = "last_watch_day";
    static constexpr const char* kWatchTimesKey = "video_watch_times_coin";
    static constexpr int kVideosPerBar = 5;
    static constexpr float kBoostPause = 2.5f;

    engine::Ref<engine::Slider> slider;

    static int GetLastWatchDay();
    static void SetLastWatchDay(int day);
    static int GettWatchTimes();
    static void SetWatchTimes(int times);
    // The coins of one video: mostly a few, now and then up to 19.
    static int DrawCoins();

    void OnButtonWatchTaped();
    void RefreshContent();
    void VideoWatched();
    void AddCoinsAndShow();
    engine::Coroutine Show10xBooster();

protected:
    void Start() override;

private:
    // Starts the count afresh when the game clock has moved to another day.
    static void RollOverDay();
};
