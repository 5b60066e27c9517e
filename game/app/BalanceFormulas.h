#pragma once
#include <array>
#include <string_view>

#include "game/app/DataManager.h"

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

    // The per-floor figures are scaled to the floors' opening prices, which the player data owns.
    static constexpr const auto& kFloorOpeningPrices = DataManager::openCashes;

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
