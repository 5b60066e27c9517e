/*
 * Converts between tick counts and calendar fields by way of whole day numbers. Split and Compose
 * go through CivilFromDays and DaysFromCivil, which count days from 1970, while ticks count from
 * 0001-01-01; kEpochDay bridges the two. Reading a tick count clamps it into range, whereas
 * composing bad fields gives nullopt. The local-time helpers add or subtract the offset of the
 * installed DeviceClock.
 */
#include "engine/platform/Calendar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DeviceClock.h"

namespace engine {
namespace {

// Days between 1970-01-01 and a civil date (negative before it).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Division truncates toward zero; the shift by 399 makes it round down for negative years,
    // which keeps yoe in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March becomes month 0 and February month 11. For 1970-01-01, y is 1969, era 4, yoe 369 and
    // doy 306, so doe is 135080 and the result 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

constexpr CivilDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, doe 146096, this
    // gives (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the civil year that follows their March-based one.
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDay = kUnixEpochTicks / kTicksPerDay;

Ticks Clamp(Ticks t) {
    if (t >= kMinTicks && t <= kMaxTicks) return t;
    Log::Warning("Calendar: tick count " + std::to_string(t) + " is outside 0001..9999, clamped");
    return t < kMinTicks ? kMinTicks : kMaxTicks;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

bool Calendar::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Calendar::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!InRange(month, 1, 12)) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTimeParts Calendar::Split(Ticks t) {
    t = Clamp(t);
    const std::int64_t days = t / kTicksPerDay;
    Ticks rest = t % kTicksPerDay;
    const CivilDate date = CivilFromDays(days - kEpochDay);
    DateTimeParts p;
    p.year = date.year;
    p.month = date.month;
    p.day = date.day;
    p.hour = static_cast<int>(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    p.minute = static_cast<int>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    p.second = static_cast<int>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    p.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
    return p;
}

std::optional<Ticks> Calendar::Compose(const DateTimeParts& p) {
    // The month is checked before DaysInMonth uses it, and the day limit follows the year: 29
    // February passes for 2024 but not for 2023.
    const bool valid = InRange(p.year, 1, 9999) && InRange(p.month, 1, 12) &&
                       InRange(p.day, 1, DaysInMonth(p.year, p.month)) && InRange(p.hour, 0, 23) &&
                       InRange(p.minute, 0, 59) && InRange(p.second, 0, 59) && InRange(p.millisecond, 0, 999);
    if (!valid) return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) + kEpochDay;
    return days * kTicksPerDay + p.hour * kTicksPerHour + p.minute * kTicksPerMinute +
           p.second * kTicksPerSecond + p.millisecond * kTicksPerMillisecond;
}

Ticks Calendar::UtcToLocal(Ticks utc) {
    return utc + DeviceClock::Get().UtcOffsetSeconds(utc) * kTicksPerSecond;
}

Ticks Calendar::LocalToUtc(Ticks local) {
    // The offset belongs to the UTC instant, which is what we are looking for:
    // guess with the offset at `local`, then correct once (enough across a DST switch).
    const IDeviceClock& clock = DeviceClock::Get();
    // Say the offset goes from +1 h to +2 h at 01:00 UTC. Local 01:30 is first read with +2 h,
    // giving 23:30 the day before; the offset there is +1 h, so the result is 00:30 UTC.
    const Ticks guess = local - clock.UtcOffsetSeconds(local) * kTicksPerSecond;
    return local - clock.UtcOffsetSeconds(guess) * kTicksPerSecond;
}

std::optional<Ticks> Calendar::FromLocalParts(const DateTimeParts& local) {
    const auto ticks = Compose(local);
    if (!ticks) return std::nullopt;
    return LocalToUtc(*ticks);
}

Ticks Calendar::Date(Ticks t) {
    t = Clamp(t);
    return t - t % kTicksPerDay;
}

// Both dates go through the day count, so leap years need no case of their own: 1 March 2024 gives
// 60 + 1 = 61.
int Calendar::DayOfYear(Ticks t) {
    const DateTimeParts p = Split(t);
    const std::int64_t jan1 = DaysFromCivil(p.year, 1, 1);
    const std::int64_t today = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
    return static_cast<int>(today - jan1) + 1;
}

// Adding 1 makes day 0 give 1, and day 6 wraps round to 0, Sunday.
int Calendar::DayOfWeek(Ticks t) {
    // 0001-01-01 was a Monday.
    return static_cast<int>((Clamp(t) / kTicksPerDay + 1) % 7);
}

} // namespace engine
