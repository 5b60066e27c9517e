#pragma once
#include <array>
#include <string_view>

// The formulas the mall's balance grids are generated from (tools/gridgen writes them out as the
// DataEn assets), and the built-in value of a cell that a damaged asset cannot give.
//
// Every figure is a plain double here; the grids hold them as amount texts (BalanceSheet). The
// figures come from a fixed sequence of IEEE operations and correctly rounded library calls, so a
// rebuild reproduces the assets byte for byte.
class BalanceFormulas {
public:
    static constexpr int kFloors = 30;
    static constexpr int kFloorLevels = 800;
    static constexpr int kStationLevels = 2400;
    static constexpr int kManagerRows = 269;
    static constexpr int kMaxClerks = 6;
    static constexpr int kMaxPorters = 5;

    // The cash price of opening each floor, which the per-floor figures are scaled to. The mall's
    // player data holds the same table; it is repeated here because the grids are built around it.
    static constexpr std::array<std::string_view, kFloors> kFloorOpeningPrices = {
        "10",    "1K",    "30K",   "600K",  "20M",   "2.4B",  "48B",   "960B",  "19.2T", "384T",
        "768aa", "30.7ab", "1.53ac", "30.7ac", "614ac", "12.2ae", "245ae", "4.91af", "98.3af", "1.96ag",
        "19.6ah", "19.6ai", "19.6aj", "19.6ak", "19.6al", "196am", "196an", "294ao", "589ap", "1.47ar"};

    static double FloorOpeningPrice(int floor);

    // Store of floor `floor` at `level` (0-based).
    static double FloorUpgradePrice(int floor, int level);
    static double FloorClerkCapacity(int floor, int level);
    static double FloorWorkingSpeed(int floor, int level);
    static double FloorWalkingSpeed(int level);
    static int FloorClerkCount(int level);

    // The elevator; its cost column is also the warehouse's.
    static double StationUpgradeCost(int level);
    static double ElevatorLoadingSpeed(int level);
    static double ElevatorMovementSpeed(int level);
    static double ElevatorLoad(int level);

    static double WarehouseWalkingSpeed(int level);
    static double WarehouseLoadingSpeed(int level);
    static double WarehouseLoad(int level);
    static int WarehousePorters(int level);

    static double ManagerHirePrice(int row);

    // The nominal outputs per second the game computes from those figures (no boosts).
    static double StoreOutput(double capacity, double workingSpeed, double walkingSpeed, double clerks);
    static double ElevatorOutput(double load, double loadingSpeed, double movementSpeed);
    static double WarehouseOutput(double load, double loadingSpeed, double walkingSpeed, double porters);
};
