#pragma once
#include <cstdint>
#include <string>

// The countdown texts of every timer widget. A duration in seconds is read as the moment that
// long after 1 January of year 1, 00:00:00, taken to the nearest millisecond; its day of the
// month minus one, hours, minutes and seconds are the fields shown. Past 31 days whole months
// drop out of the days (32 days shows 1d). The unit letters are never translated.
// A negative (or NaN) duration reads as 0 s; one past the calendar's last day as that day.
class Utility {
public:
    // "hh:mm:ss", the hours counted in whole (truncated) seconds / 3600 and not wrapped: "25:01:01".
    static std::string GetWatchString(float seconds);
    // Every non-zero unit and always the seconds, each followed by a blank: "1d 2h 3m 4s ", "5m 0s ".
    static std::string GetFullTimeSting(float seconds);
    // The first two of days, hours, minutes (two digits) and seconds (two digits), where days,
    // hours and minutes count only when non-zero: "2h 02m ", "02m 05s", "1d 05s", "1h 00s".
    static std::string GetTimeSting(float seconds);
    // "mm:ss"; days and hours are left out: 1 h 2 min 5 s shows "02:05".
    static std::string GetTimeShortSting(float seconds);
    // The largest non-zero unit only: "2d ", "3h", "05m", "07s".
    static std::string GetOneTimeSting(float seconds);

private:
    struct Fields {
        int64_t days;
        int64_t hours;
        int64_t minutes;
        int64_t seconds;
    };

    static double Clamped(float seconds);
    static Fields ToFields(float seconds);
    static std::string TwoDigits(int64_t n);
};
