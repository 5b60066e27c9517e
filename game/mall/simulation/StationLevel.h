#pragma once
#include <string>

#include "game/app/BigNum.h"

class DataGrid;

// What the elevator and the warehouse data share: levels held within 0 to the top level, a
// grid cell as an amount, and the milestone coin rate.
class StationLevel {
public:
    static constexpr int kTopLevel = 2399;

    // A stored or asked level outside 0 to 2399 is logged and held at the nearest end.
    static int Clamp(int level, const char* station);
    static BigNum Cell(const DataGrid& grid, int level, int column, const char* context);
    // Coins per milestone: 15 before any prestige of the current mall, else 5.
    static int CoinsPerMilestone();
    static std::string Key(const char* prefix);
};
