#include "game/farm/VideoDoubleModelFarm.h"

#include <algorithm>

#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"

int VideoDoubleModelFarm::GetDoubleLeftTime() const {
    const engine::Ticks end = TickPrefs::Get(kEndKey);
    if (end == 0) return 0;
    const DateTime now = GameClock::Now();
    if (end < 0 || end <= now.ticks()) return -1;
    const double left = DateTime(end).SecondsSince(now);
    return static_cast<int>(std::min<double>(left, kMaxAheadSeconds));
}

void VideoDoubleModelFarm::AddDoubleTime() {
    const engine::Ticks end = TickPrefs::Get(kEndKey);
    const DateTime now = GameClock::Now();
    const DateTime limit = now.AddSeconds(kMaxAheadSeconds);
    DateTime next = end <= now.ticks() ? now.AddSeconds(kSecondsPerVideo) : DateTime(end).AddSeconds(kSecondsPerVideo);
    if (next > limit) next = limit;
    TickPrefs::Set(kEndKey, next.ticks());
}
