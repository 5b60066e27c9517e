#pragma once
#include <cstdint>

#include "game/app/BaseSingleton.h"

// The farm's rain: each watched video adds 4 hours during which the current mall earns twice
// its income, never reaching more than 32 hours past the game clock. The end is kept as
// game-clock ticks, "0" when it never rained; the timer runs whether or not the network time
// has come, only the cloud that sells it waits for it.
class VideoDoubleModelFarm : public BaseSingleton<VideoDoubleModelFarm> {
public:
    static constexpr const char* kEndKey = "rain_double_end_time";
    static constexpr std::int64_t kSecondsPerVideo = 4 * 3600;
    static constexpr std::int64_t kMaxAheadSeconds = 32 * 3600;
    static constexpr int kOpenLevelsAbove = 2;
    static constexpr float kIncomeFactor = 2;

    // The network time has arrived and more than two levels are open.
    bool IsValid() const;
    // Whole seconds of rain left: 0 when it never rained, -1 when it has ended. An end stored
    // beyond 32 hours ahead is cut back to 32 hours first.
    int GetDoubleLeftTime();
    void AddDoubleTime();
    // It rains now: the mall's income counts twice.
    bool IsRaining() { return GetDoubleLeftTime() >= 1; }
};
