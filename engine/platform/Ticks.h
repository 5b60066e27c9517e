#pragma once
#include <cstdint>

namespace engine {

// A point in time as 100-nanosecond ticks since 0001-01-01 00:00:00 of the
// proleptic Gregorian calendar, the unit the game stores timestamps in.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
// 1970-01-01 00:00:00.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
// 0001-01-01 and the last tick of 9999-12-31.
inline constexpr Ticks kMinTicks = 0;
inline constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

constexpr double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }
constexpr Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(seconds * kTicksPerSecond); }

} // namespace engine
