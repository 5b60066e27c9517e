/*
 * Turns a duration into the text used in stored item keys, with the enum's value as the table
 * index, so table and enum must keep the same order.
 */
#include "game/mall/management/BOOSTER_TIME.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::array<const char*, kBoosterDurationCount + 1> kNames = {
    "BOOSTER_TIME_5M", "BOOSTER_TIME_10M", "BOOSTER_TIME_1H", "BOOSTER_TIME_4H",
    "BOOSTER_TIME_8H", "BOOSTER_TIME_12H", "BOOSTER_TIME_7D", "BOOSTER_TIME_NONE"};
} // namespace

const char* BoosterTimeName(BOOSTER_TIME time) {
    const int i = static_cast<int>(time);
    return i >= 0 && i <= kBoosterDurationCount ? kNames[static_cast<std::size_t>(i)] : "BOOSTER_TIME_NONE";
}
