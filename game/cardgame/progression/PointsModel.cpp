/*
 * Answers point lookups from a table of 500 rows that is worked out at compile time. Build expands
 * the short band lists into one row per level through InBand, and the header's getters go through
 * Cell, differing only in the column they pass.
 */
#include "game/cardgame/progression/PointsModel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace {

struct Band {
    int last; // the band's last level
    int value;
};

constexpr std::array kWinBands{Band{19, 1000},  Band{25, 1100},  Band{26, 1000},  Band{38, 1100},  Band{59, 1200},
                               Band{89, 1300},  Band{120, 1400}, Band{149, 1900}, Band{190, 1600}, Band{261, 1700},
                               Band{320, 1800}, Band{370, 1900}, Band{500, 2000}};
constexpr std::array kTimeBands{Band{2, 500},  Band{5, 600},   Band{30, 700},
                                Band{79, 800}, Band{169, 900}, Band{500, 1000}};
constexpr int kItemPoints = 10;
// The limited time nothing reads: from 42 s at the first level to 530 s at the last.
constexpr int kFirstLimitedTime = 42;
constexpr int kLastLimitedTime = 530;

// Bands must be sorted by their last level, since the first one that reaches the level wins. Level
// 20 passes over the band ending at 19 and takes 1100 from the one ending at 25.
template <std::size_t N>
constexpr int InBand(const std::array<Band, N>& bands, int level) {
    for (const Band& b : bands)
        if (level <= b.last) return b.value;
    return bands.back().value;
}

using Table = std::array<std::array<int, PointsModel::kColumns>, PointsModel::kLevelCount>;

constexpr Table Build() {
    Table t{};
    for (int row = 0; row < PointsModel::kLevelCount; ++row) {
        // The limited time multiplies before it divides, to keep the integer steps: row 250 gives
        // 42 + 122000 / 499 = 286.
        const int level = row + 1;
        t[row] = {level, kItemPoints, InBand(kWinBands, level),
                  kFirstLimitedTime + row * (kLastLimitedTime - kFirstLimitedTime) / (PointsModel::kLevelCount - 1),
                  InBand(kTimeBands, level)};
    }
    return t;
}

constexpr Table kPoints = Build();

} // namespace

int PointsModel::Cell(int level, int column) {
    const int row = std::clamp(level, 1, kLevelCount) - 1;
    // Clamping moved the level if the row no longer matches: 0 reads row 0 and 501 reads row 499.
    if (row != level - 1) engine::Log::Warning("PointsModel has no level " + std::to_string(level));
    return kPoints[row][column];
}
