#pragma once
#include <cstdint>

#include "engine/platform/Ticks.h"

namespace engine {

// The device's wall clock. Now() is UTC; local time is UTC shifted by the
// device's offset at that instant, so tests can pin both.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;

    virtual Ticks Now() const = 0;
    // Local time minus UTC, in seconds, at the UTC instant `utc`.
    virtual std::int64_t UtcOffsetSeconds(Ticks utc) const = 0;

    Ticks LocalNow() const {
        const Ticks utc = Now();
        return utc + UtcOffsetSeconds(utc) * kTicksPerSecond;
    }
    double NowSeconds() const { return TicksToSeconds(Now()); }
    // Seconds since 1970-01-01 UTC, for code that speaks Unix time.
    double UnixSeconds() const { return TicksToSeconds(Now() - kUnixEpochTicks); }
};

} // namespace engine
