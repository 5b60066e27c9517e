/*
 * Splits a duration in seconds into calendar fields and formats them in the styles the timers
 * need. Each formatter gets its fields from ToFields, which clamps the input, rounds it to
 * milliseconds and reads the day off a date. GetWatchString alone goes back to Clamped for its
 * hours, because the hours field wraps at 24.
 */
#include "game/app/Utility.h"

#include <chrono>
#include <cmath>

namespace {

// 9999-12-31 23:59:59.999, the last moment of the calendar, in seconds after year 1 began.
constexpr double kLastSecond = 315537897599.999;
constexpr int64_t kMsPerDay = 86400000;

} // namespace

double Utility::Clamped(float seconds)
{
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(seconds > 0.0f)) return 0.0;
    return std::fmin(static_cast<double>(seconds), kLastSecond);
}

Utility::Fields Utility::ToFields(float seconds)
{
    // The clamped value is never negative, so adding a half before the cast rounds to the nearest
    // millisecond.
    auto ms = static_cast<int64_t>(Clamped(seconds) * 1000.0 + 0.5);
    using namespace std::chrono;
    const sys_days start{year{1} / January / 1};
    // 31 days lands on 1 February, so the days field below is 0 again.
    const year_month_day date{start + days{ms / kMsPerDay}};
    return {static_cast<int64_t>(static_cast<unsigned>(date.day())) - 1, ms / 3600000 % 24, ms / 60000 % 60,
            ms / 1000 % 60};
}

std::string Utility::TwoDigits(int64_t n)
{
    // Only 0 to 9 get a leading zero; longer numbers keep their full width.
    if (n >= 0 && n < 10) return std::string{'0', static_cast<char>('0' + n)};
    return std::to_string(n);
}

std::string Utility::GetWatchString(float seconds)
{
    Fields f = ToFields(seconds);
    int64_t hours = static_cast<int64_t>(Clamped(seconds)) / 3600;
    return TwoDigits(hours) + ":" + TwoDigits(f.minutes) + ":" + TwoDigits(f.seconds);
}

std::string Utility::GetFullTimeSting(float seconds)
{
    Fields f = ToFields(seconds);
    std::string text;
    if (f.days >= 1) text += std::to_string(f.days) + "d ";
    if (f.hours >= 1) text += std::to_string(f.hours) + "h ";
    if (f.minutes >= 1) text += std::to_string(f.minutes) + "m ";
    return text + std::to_string(f.seconds) + "s ";
}

std::string Utility::GetTimeSting(float seconds)
{
    Fields f = ToFields(seconds);
    std::string text;
    int parts = 0;
    if (f.days >= 1) text += std::to_string(f.days) + "d ", ++parts;
    if (f.hours >= 1) text += std::to_string(f.hours) + "h ", ++parts;
    // At 93784 s days and hours have used both parts, so the text is "1d 2h " and ends in a blank.
    if (parts < 2 && f.minutes >= 1) text += TwoDigits(f.minutes) + "m ", ++parts;
    if (parts < 2) text += TwoDigits(f.seconds) + "s";
    return text;
}

std::string Utility::GetTimeShortSting(float seconds)
{
    Fields f = ToFields(seconds);
    return (f.minutes >= 1 ? TwoDigits(f.minutes) : "00") + ":" + TwoDigits(f.seconds);
}

std::string Utility::GetOneTimeSting(float seconds)
{
    Fields f = ToFields(seconds);
    if (f.days >= 1) return std::to_string(f.days) + "d ";
    if (f.hours >= 1) return std::to_string(f.hours) + "h";
    if (f.minutes >= 1) return TwoDigits(f.minutes) + "m";
    // Also the result for a zero duration: "00s".
    return TwoDigits(f.seconds) + "s";
}
