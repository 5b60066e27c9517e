#pragma once

// Durations of a mall boost item; the instant cash items have none. The names are part of
// stored keys.
enum class BOOSTER_TIME {
    BOOSTER_TIME_5M = 0,
    BOOSTER_TIME_10M = 1,
    BOOSTER_TIME_1H = 2,
    BOOSTER_TIME_4H = 3,
    BOOSTER_TIME_8H = 4,
    BOOSTER_TIME_12H = 5,
    BOOSTER_TIME_7D = 6,
    BOOSTER_TIME_NONE = 7,
};

inline constexpr int kBoosterDurationCount = 7;

const char* BoosterTimeName(BOOSTER_TIME time);
