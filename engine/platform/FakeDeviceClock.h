#pragma once
#include "engine/platform/IDeviceClock.h"

namespace engine {

// A clock that only moves when told to, with a fixed time-zone offset.
class FakeDeviceClock final : public IDeviceClock {
public:
    // 2024-01-01 00:00:00 UTC unless given.
    explicit FakeDeviceClock(Ticks utcNow = kDefaultNow, std::int64_t utcOffsetSeconds = 0)
        : m_now(utcNow), m_offset(utcOffsetSeconds) {}

    Ticks Now() const override { return m_now; }
    std::int64_t UtcOffsetSeconds(Ticks) const override { return m_offset; }

    void Set(Ticks utcNow) { m_now = utcNow; }
    void AdvanceTicks(Ticks delta) { m_now += delta; }
    void Advance(double seconds) { m_now += SecondsToTicks(seconds); }
    void SetUtcOffset(std::int64_t seconds) { m_offset = seconds; }

    static constexpr Ticks kDefaultNow = 638'396'640'000'000'000;

private:
    Ticks m_now;
    std::int64_t m_offset;
};

} // namespace engine
