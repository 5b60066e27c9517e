/*
 * Takes both numbers from one clock reading, so year and day agree across midnight.
 */
#include "game/app/DeviceDayKey.h"

#include "game/app/DateTime.h"

std::string DeviceDayKey::Today(std::string_view prefix) {
    const DateTime now = DateTime::Now();
    return std::string(prefix) + std::to_string(now.year()) + std::to_string(now.dayOfYear());
}
