/*
 * Turns the system clock and the C library's local time rules into ticks and a UTC offset in
 * seconds.
 */
#include "engine/platform/SystemDeviceClock.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace engine {

Ticks SystemDeviceClock::Now() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count() / 100;
}

std::int64_t SystemDeviceClock::UtcOffsetSeconds(Ticks utc) const {
    const std::int64_t unixSeconds = (utc - kUnixEpochTicks) / kTicksPerSecond;
    // Where time_t is narrower than 64 bits, a time it cannot hold gets offset 0 instead of
    // wrapping.
    if (unixSeconds < std::numeric_limits<std::time_t>::min() ||
        unixSeconds > std::numeric_limits<std::time_t>::max()) {
        return 0;
    }
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

} // namespace engine
