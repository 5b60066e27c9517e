/*
 * Makes moments from the device clock or from separate fields, and shifts them by seconds or
 * ticks. A shift in seconds is first turned into ticks and then goes through the same pinned
 * addition as a shift in ticks.
 */
#include "game/app/DateTime.h"

#include <cmath>

#include "engine/platform/DeviceClock.h"

using engine::Ticks;

namespace {

// An offset in ticks that no sum with a calendar moment can overflow.
Ticks OffsetTicks(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(engine::kTicksPerSecond));
    // Compared while still a double, because casting a value outside the integer's range is
    // undefined; infinite offsets are pinned here as well.
    const double limit = static_cast<double>(engine::kMaxTicks);
    if (ticks >= limit) return engine::kMaxTicks;
    if (ticks <= -limit) return -engine::kMaxTicks;
    return static_cast<Ticks>(ticks);
}

} // namespace

DateTime DateTime::Now() { return DateTime(engine::DeviceClock::Get().LocalNow()); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    engine::DateTimeParts parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    const std::optional<Ticks> ticks = engine::Calendar::Compose(parts);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN fails both limit comparisons in OffsetTicks and would reach its cast, so it leaves the
    // moment unchanged.
    if (std::isnan(seconds)) return *this;
    return AddTicks(OffsetTicks(seconds));
}

DateTime DateTime::AddTicks(Ticks ticks) const {
    // Compares with the room left before the limit, so a sum past the limit is never formed.
    if (ticks > 0 && m_ticks > engine::kMaxTicks - ticks) return DateTime(engine::kMaxTicks);
    if (ticks < 0 && m_ticks < engine::kMinTicks - ticks) return DateTime(engine::kMinTicks);
    return DateTime(m_ticks + ticks);
}
