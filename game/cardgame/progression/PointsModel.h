#pragma once
#include <array>

// The per-level points of the level end, one row per level 1 to 500: the level number, the
// item points, the win points, the limited time and the time points.
class PointsModel {
public:
    static constexpr int kLevelCount = 500;
    static constexpr int kColumns = 5;

    static int GetItemPoints(int level) { return Cell(level, 1); }
    static int GetWinPoints(int level) { return Cell(level, 2); }
    static int GetLimitedTime(int level) { return Cell(level, 3); }
    static int GetTimePoints(int level) { return Cell(level, 4); }

private:
    // A level outside the table reads the nearest row, with a log line.
    static int Cell(int level, int column);
};
