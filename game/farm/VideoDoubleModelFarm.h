#pragma once
#include <cstdint>

#include "game/app/BaseSingleton.h"

// The farm's rain: each watched video adds 4 hours of doubled output, never reaching more
// than 32 hours past the game clock. The end is kept as game-clock ticks, "0" when it never
// rained. The validity gate is not kept here yet.
class VideoDoubleModelFarm : public BaseSingleton<VideoDoubleModelFarm> {
public:
    static constexpr const char* kEndKey = "rain_double_end_time";
    static constexpr std::int64_t kSecondsPerVideo = 4 * 3600;
    static constexpr std::int64_t kMaxAheadSeconds = 32 * 3600;

    // Whole seconds of rain left: 0 when it never rained, -1 when it has ended.
    int GetDoubleLeftTime() const;
    void AddDoubleTime();
};
