/*
 * Checks the conversion between calendar fields and ticks, a count of 100 ns steps since
 * 0001-01-01, and the shift between UTC and local time. Compose turns fields into ticks or refuses
 * them, while Split goes back and clamps ticks outside the supported years. Local conversions take
 * their offset from the clock installed in DeviceClock, which is shared by the whole process.
 * Tests that replace that clock or the TZ variable therefore do so through scope guards that undo
 * the change on exit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Calendar.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/SystemDeviceClock.h"

using namespace engine;

namespace {

// Days of the year count from 1, so 2000-02-29 (31 + 29) and 1900-03-01 (31 + 28 + 1, as 1900 is
// no leap year) both give 60.
struct DateCase {
    DateTimeParts parts;
    Ticks ticks;
    int dayOfYear;
    int dayOfWeek; // 0 Sunday
};

// Tick values computed independently (days since 0001-01-01 times 10^7 per second).
const DateCase kDates[] = {
    {{1, 1, 1, 0, 0, 0, 0}, 0, 1, 1},
    {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000, 1, 4},
    {{2000, 2, 29, 12, 30, 15, 250}, 630874242152500000, 60, 2},
    {{2024, 12, 31, 23, 59, 59, 999}, 638712863999990000, 366, 2},
    {{1900, 3, 1, 0, 0, 0, 0}, 599317056000000000, 60, 4},
    {{2100, 2, 28, 6, 0, 0, 0}, 662430744000000000, 59, 0},
    {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000, 365, 5},
    {{2023, 3, 26, 1, 0, 0, 0}, 638153892000000000, 85, 0},
};

class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<IDeviceClock> clock) { DeviceClock::Set(std::move(clock)); }
    // Reset goes back to the default clock, not to one installed earlier, so these guards must not
    // be nested.
    ~ScopedClock() { DeviceClock::Reset(); }
};

// Sets TZ for the test and restores it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied because the pointer from getenv may no longer be valid after
        // setenv. tzset then makes the C library read the new zone.
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_old) setenv("TZ", m_old->c_str(), 1); else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

// Shorthand for UTC ticks. An impossible date makes value() throw, so a mistyped date fails the
// test instead of giving a wrong tick count.
Ticks At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return Calendar::Compose({y, mo, d, h, mi, s, 0}).value();
}

} // namespace

TEST(Calendar, ComposeAndSplitMatchTheTable) {
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(Calendar::Compose(c.parts), c.ticks);
        EXPECT_EQ(Calendar::Split(c.ticks), c.parts);
        EXPECT_EQ(Calendar::DayOfYear(c.ticks), c.dayOfYear);
        EXPECT_EQ(Calendar::DayOfWeek(c.ticks), c.dayOfWeek);
        EXPECT_EQ(Calendar::Date(c.ticks), Calendar::Compose({c.parts.year, c.parts.month, c.parts.day}));
    }
}

TEST(Calendar, SplitKeepsSubMillisecondTicksOutOfTheFields) {
    // One millisecond is 10,000 ticks, so this is 19,999 ticks past the second, one short of 2 ms.
    // Split must round down to 1.
    const Ticks t = At(2024, 5, 6, 7, 8, 9) + kTicksPerMillisecond + 9'999;
    EXPECT_EQ(Calendar::Split(t), (DateTimeParts{2024, 5, 6, 7, 8, 9, 1}));
}

TEST(Calendar, ComposeRefusesImpossibleFields) {
    const DateTimeParts bad[] = {
        {0, 1, 1}, {10000, 1, 1}, {2024, 0, 1}, {2024, 13, 1}, {2023, 2, 29}, {1900, 2, 29},
        {2024, 4, 31}, {2024, 1, 0}, {2024, 1, 1, 24}, {2024, 1, 1, 0, 60}, {2024, 1, 1, 0, 0, 60},
        {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, -1},
    };
    for (const auto& p : bad) {
        SCOPED_TRACE(std::to_string(p.year) + "-" + std::to_string(p.month) + "-" + std::to_string(p.day));
        EXPECT_EQ(Calendar::Compose(p), std::nullopt);
    }
    EXPECT_TRUE(Calendar::Compose({2024, 2, 29}).has_value());
    EXPECT_TRUE(Calendar::Compose({2000, 2, 29}).has_value());
}

TEST(Calendar, OutOfRangeTicksClampInsteadOfWrapping) {
    EXPECT_EQ(Calendar::Split(-1), (DateTimeParts{1, 1, 1}));
    EXPECT_EQ(Calendar::Split(kMaxTicks + 1), (DateTimeParts{9999, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(Calendar::Date(-5 * kTicksPerDay), 0);
}

TEST(Calendar, LocalTimeUsesTheDeviceClockOffset) {
    // With an offset of 8 hours, 20:00 UTC is 04:00 on the next day, so the date has to change
    // along with the hour.
    ScopedClock clock(std::make_shared<FakeDeviceClock>(At(2024, 1, 1, 20, 0, 0), 8 * 3600));
    const Ticks utc = DeviceClock::Get().Now();
    EXPECT_EQ(Calendar::LocalParts(utc), (DateTimeParts{2024, 1, 2, 4, 0, 0, 0}));
    EXPECT_EQ(DeviceClock::Get().LocalNow(), At(2024, 1, 2, 4, 0, 0));
    EXPECT_EQ(Calendar::FromLocalParts({2024, 1, 2, 4, 0, 0, 0}), utc);
    EXPECT_EQ(Calendar::LocalToUtc(Calendar::UtcToLocal(utc)), utc);
    EXPECT_EQ(Calendar::FromLocalParts({2024, 2, 30}), std::nullopt);
}

TEST(Calendar, SystemClockFollowsTheTimeZoneAndItsSummerTime) {
    // In a POSIX zone string the sign is reversed: CET-1 is one hour ahead of UTC. Summer time
    // runs from the last Sunday in March to the last Sunday in October, ending at 03:00.
    ScopedTimeZone tz("CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemDeviceClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 1, 15, 12)), 3600);
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 7, 15, 12)), 7200);

    ScopedClock installed(std::make_shared<SystemDeviceClock>());
    // Either side of the spring-forward hour (02:00 to 03:00 local never happens).
    EXPECT_EQ(Calendar::FromLocalParts({2024, 3, 31, 3, 30, 0, 0}), At(2024, 3, 31, 1, 30, 0));
    // 01:30 is still at +1 and gives 00:30 UTC, while 03:30 is already at +2 and gives 01:30 UTC:
    // two hours apart on the wall, one in real time.
    EXPECT_EQ(Calendar::FromLocalParts({2024, 3, 31, 1, 30, 0, 0}), At(2024, 3, 31, 0, 30, 0));
    EXPECT_EQ(Calendar::LocalParts(At(2024, 7, 1, 22, 0, 0)), (DateTimeParts{2024, 7, 2, 0, 0, 0, 0}));
}

TEST(DeviceClock, SystemClockReadsTheWallClock) {
    const SystemDeviceClock clock;
    const auto unixNow = static_cast<double>(std::time(nullptr));
    EXPECT_NEAR(clock.UnixSeconds(), unixNow, 5.0);
    EXPECT_NEAR(clock.NowSeconds(), TicksToSeconds(kUnixEpochTicks) + unixNow, 5.0);
}

TEST(DeviceClock, InstalledFakeClockIsWhatCallersReadUntilReset) {
    auto fake = std::make_shared<FakeDeviceClock>();
    {
        // The inner block ends the guard's life before the last check, which must read the system
        // clock again. The test keeps its own pointer to the installed fake, so it can move the
        // time from outside.
        ScopedClock installed(fake);
        EXPECT_EQ(DeviceClock::Get().Now(), FakeDeviceClock::kDefaultNow);
        EXPECT_EQ(Calendar::Split(DeviceClock::Get().Now()), (DateTimeParts{2024, 1, 1}));
        fake->Advance(1.5);
        EXPECT_EQ(DeviceClock::Get().Now(), FakeDeviceClock::kDefaultNow + 15'000'000);
        fake->AdvanceTicks(-5);
        fake->Set(At(2030, 6, 1));
        EXPECT_EQ(DeviceClock::Get().Now(), At(2030, 6, 1));
    }
    EXPECT_NEAR(DeviceClock::Get().UnixSeconds(), static_cast<double>(std::time(nullptr)), 5.0);
}
