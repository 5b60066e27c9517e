#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/DateTime.h"

// The game clock. It starts at the device's local time, runs with the frame time (so it
// stands still while the app is paused), and is set once per process from the game server's
// time plus the phone-to-server offset measured at the first reply ever. The same request
// brings the rate-us and piggy-bank levels. Once per whole second of frame time it ticks the
// timer models. Lives on the object "TimeManager", kept over scene loads.
class TimeManager : public engine::Component {
public:
    static constexpr std::string_view kConfigPath = "/game_config/get_config.php";
    static constexpr std::string_view kPackage = "163";
    static constexpr float kRetrySeconds = 60;
    // Shorter stays in the background leave the clock where it stopped.
    static constexpr std::int64_t kResumeMinSeconds = 61;
    // A resume report beyond this is no real stay in the background.
    static constexpr std::int64_t kResumeMaxSeconds = 365LL * 24 * 3600;
    static constexpr float kAwayMaxSeconds = 604800;
    static constexpr double kDaySeconds = 86400;

    static void CreatTimeManager();
    static TimeManager* Instance() { return _instance.Get(); }

    // The game clock; its tick count is what timed features store.
    DateTime dateTime = DateTime::Now();
    // False until a configuration reply has set the clock in this process.
    bool isNetworkTimeReady = false;
    // Frame time summed since creation. Kept in double: a float stops counting small frames
    // after some hours of play and the second tick would drift.
    double startTime = 0;
    // The whole-second count of the last tick.
    int lastSeconds = 0;
    // Raised once the server time has been applied.
    engine::Action<> notifyNetworkTimeGot;
    // Raised after the timer models have had their second tick.
    engine::Action<> onSecondTick;
    // True while the application is paused.
    bool bPause = false;
    // The configuration fetch has been started in this process.
    static inline bool hasStart = false;

    // Device time minus server time in seconds, measured at the first reply ever; 0 until then.
    static double PhoneTimeNetTimeDelta();
    static void SetPhoneTimeNetTimeDelta(double seconds);

    // Applies a configuration reply; false (and nothing changed) when it is malformed.
    bool ParseTime(std::string_view data);
    // One frame: the clock runs on, and the timer models get at most one second tick.
    void AddFrameTime(float seconds);

    // The host's resume report, the whole seconds spent in the background as decimal text.
    // Texts that are no sane number of seconds are ignored with a log line.
    static void OnResume(std::string_view seconds);
    static void AdvanceAfterBackground(std::int64_t seconds);

    // Seconds left of the 24-hour period begun at "dailyStartTime"; -1 when none was begun
    // or it begins after the clock.
    static float GetDailyTime();

    // The mall's away clock: stamps mall (cash, buiding) as seen now, and reads the seconds
    // since that stamp (0 without a stamp or with one not in the past, at most 7 days).
    static void SetLeftBuidingDeltaTime(int cash, int buiding);
    static float GetLeftBuidingDeltaTime(int cash, int buiding);

    // The mall's video ad boost: one video's worth more (up to the maximum left), and the
    // seconds left (0 once ended or never run).
    static void AddVideoBoosterTime(int cash, int buiding);
    static double GetVideoBoosterTimeLeftSeconds(int cash, int buiding);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Coroutine FetchConfig();
    void ApplyServerTime(const DateTime& serverTime);
    void TickOneSecond();

    static inline engine::Ref<TimeManager> _instance;
};
