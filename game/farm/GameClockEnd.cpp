/*
 * Weighs a stored end time against the game clock: SecondsLeft only reads it, while Extend and
 * CutBack may write a new one.
 */
#include "game/farm/GameClockEnd.h"

#include <algorithm>
#include <limits>

#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"

int GameClockEnd::SecondsLeft(std::string_view key) {
    const engine::Ticks end = TickPrefs::Get(key);
    if (end == 0) return 0;
    const DateTime now = GameClock::Now();
    if (end < 0 || end <= now.ticks()) return -1;
    const double left = DateTime(end).SecondsSince(now);
    // The limit comes before the cast, since casting a double beyond int's range is undefined.
    return static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max()));
}

void GameClockEnd::Extend(std::string_view key, double seconds, double maxAheadSeconds) {
    const engine::Ticks end = TickPrefs::Get(key);
    const DateTime now = GameClock::Now();
    // With 50 s left, adding 100 s under a limit of 120 gives 150, cut to 120. A stored 0 counts
    // as ended.
    DateTime next = end <= now.ticks() ? now.AddSeconds(seconds) : DateTime(end).AddSeconds(seconds);
    if (maxAheadSeconds > 0) next = std::min(next, now.AddSeconds(maxAheadSeconds));
    TickPrefs::Set(key, next.ticks());
}

void GameClockEnd::CutBack(std::string_view key, double maxAheadSeconds) {
    const DateTime limit = GameClock::Now().AddSeconds(maxAheadSeconds);
    if (TickPrefs::Get(key) > limit.ticks()) TickPrefs::Set(key, limit.ticks());
}
