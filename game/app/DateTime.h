#pragma once
#include <compare>
#include <optional>

#include "engine/platform/Calendar.h"
#include "engine/platform/Ticks.h"

// A calendar moment as the game stores it: 100-ns ticks since 0001-01-01 00:00:00, read as
// local time. The fields are read through engine::Calendar; arithmetic stays inside the
// calendar's range (0001..9999), so a wild offset can pin the clock but never wrap it.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(engine::Ticks ticks) : m_ticks(ticks) {}

    // The device's local time now.
    static DateTime Now();
    // The moment of these local calendar fields, or nothing when a field is out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second);

    constexpr engine::Ticks ticks() const { return m_ticks; }
    int year() const { return Parts().year; }
    int month() const { return Parts().month; }
    int day() const { return Parts().day; }
    int hour() const { return Parts().hour; }
    int minute() const { return Parts().minute; }
    int second() const { return Parts().second; }
    int dayOfYear() const { return engine::Calendar::DayOfYear(m_ticks); }
    int dayOfWeek() const { return engine::Calendar::DayOfWeek(m_ticks); } // 0 Sunday
    // Midnight at the start of this moment's day.
    DateTime date() const { return DateTime(engine::Calendar::Date(m_ticks)); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(engine::Ticks ticks) const;
    // Seconds from `earlier` to this moment; negative when `earlier` is later.
    double SecondsSince(const DateTime& earlier) const {
        return engine::TicksToSeconds(m_ticks - earlier.m_ticks);
    }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    engine::DateTimeParts Parts() const { return engine::Calendar::Split(m_ticks); }

    engine::Ticks m_ticks = 0;
};
