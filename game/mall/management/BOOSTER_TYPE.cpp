/*
 * Turns a boost kind into its key text by table position; a value outside 0 to 11 gets the 2X name
 * and so shares that kind's keys.
 */
#include "game/mall/management/BOOSTER_TYPE.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::array<const char*, kBoosterTypeCount> kNames = {
    "BOOSTER_2X",   "BOOSTER_4X",   "BOOSTER_5X",    "BOOSTER_10X",   "BOOSTER_20X",     "BOOSTER_50X",
    "BOOSTER_100X", "BOOSTER_500X", "BOOSTER_CASH1", "BOOSTER_CASH2", "BOOSTER_CASH30M", "BOOSTER_CASH1H"};
} // namespace

const char* BoosterTypeName(BOOSTER_TYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kBoosterTypeCount ? kNames[static_cast<std::size_t>(i)] : "BOOSTER_2X";
}
