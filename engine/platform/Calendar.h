#pragma once
#include <optional>

#include "engine/platform/Ticks.h"

namespace engine {

// One calendar moment split into its fields (proleptic Gregorian).
struct DateTimeParts {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const DateTimeParts&) const = default;
};

// Conversions between tick counts and calendar fields. Split/Compose work on
// the tick value as it is; the Local helpers shift by the device clock's
// time-zone offset (DeviceClock), so a test that installs a fake clock pins them.
class Calendar {
public:
    // Fields of a tick value; values outside 0001..9999 are clamped (logged).
    static DateTimeParts Split(Ticks t);
    // Ticks of the fields, or nullopt when a field is out of range (month 13, 30 February...).
    static std::optional<Ticks> Compose(const DateTimeParts& parts);

    static Ticks UtcToLocal(Ticks utc);
    static Ticks LocalToUtc(Ticks local);
    static DateTimeParts LocalParts(Ticks utc) { return Split(UtcToLocal(utc)); }
    // UTC ticks of local calendar fields.
    static std::optional<Ticks> FromLocalParts(const DateTimeParts& local);

    // Midnight of the day `t` falls in (of the same clock: UTC stays UTC).
    static Ticks Date(Ticks t);
    static int DayOfYear(Ticks t);  // 1..366
    static int DayOfWeek(Ticks t);  // 0 Sunday .. 6 Saturday

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
};

} // namespace engine
