#pragma once

// Mall boost kinds: income factors, then the instant cash items. The names are part of
// stored keys.
enum class BOOSTER_TYPE {
    BOOSTER_2X = 0,
    BOOSTER_4X = 1,
    BOOSTER_5X = 2,
    BOOSTER_10X = 3,
    BOOSTER_20X = 4,
    BOOSTER_50X = 5,
    BOOSTER_100X = 6,
    BOOSTER_500X = 7,
    BOOSTER_CASH1 = 8,
    BOOSTER_CASH2 = 9,
    BOOSTER_CASH30M = 10,
    BOOSTER_CASH1H = 11,
};

inline constexpr int kBoosterTypeCount = 12;
// Kinds 0 to 7 run a timer; the others pay cash when used.
inline constexpr int kTimedBoosterCount = 8;

const char* BoosterTypeName(BOOSTER_TYPE type);
