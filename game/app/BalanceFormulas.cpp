#include "game/app/BalanceFormulas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/app/BigNum.h"

namespace {

// --- Stores -------------------------------------------------------------------------------------
// Floor 0 is the store of the first minutes: price 10, four per trip, one clerk. Every later floor
// is a scaled copy of one store: its first upgrade costs a share of the floor's opening price, and
// its level-0 output pays that opening price back in a number of seconds that grows from the
// second floor's quick minute towards the later floors' slower pace.
constexpr double kFirstFloorPrice = 10.0;
constexpr double kFirstFloorCapacity = 4.0;
constexpr double kUpgradeShareOfOpening = 0.05;
constexpr double kEarlyPaybackSeconds = 60.0;
constexpr double kLatePaybackSeconds = 400.0;
constexpr double kPaybackFloorScale = 3.0;
// Per level: the price grows faster than the output, so each floor's levels pay back ever slower
// and the next floor becomes the better buy.
constexpr double kPriceGrowth = 1.15;
constexpr double kOutputGrowth = 1.1;
// Seconds of work per trip in the nominal output (capacity / working speed).
constexpr double kWorkSeconds = 4.0;
// Clerks join at these levels (the store's milestone display levels 10, 25, 50, 100 and 200).
constexpr std::array<int, BalanceFormulas::kMaxClerks - 1> kClerkLevels = {9, 24, 49, 99, 199};

double FloorPaybackSeconds(int floor)
{
    return kLatePaybackSeconds -
           (kLatePaybackSeconds - kEarlyPaybackSeconds) * std::exp(-(floor - 1) / kPaybackFloorScale);
}

// --- Elevator and warehouse ---------------------------------------------------------------------
// The upgrade cost grows by exp(g) a level, g interpolated between these levels. The curve is
// fitted so that its 10- and 100-level sums give the mall's built-in bulk-upgrade price table.
struct GrowthKnot {
    int level;
    double growth;
};
constexpr double kFirstStationCostLog = 6.213835;
constexpr GrowthKnot kStationCostGrowth[] = {
    {0, 0.165186},    {10, 0.196420},   {20, 0.136429},   {30, 0.105948},   {40, 0.151495},
    {60, 0.107073},   {100, 0.124051},  {150, 0.115650},  {200, 0.135167},  {314, 0.107524},
    {400, 0.132794},  {600, 0.127992},  {800, 0.099805},  {850, 0.106746},  {900, 0.102981},
    {1000, 0.093488}, {1200, 0.093420}, {1500, 0.094121}, {2000, 0.094441}, {2150, 0.096803},
    {2280, 0.095846}, {2290, 0.083344}, {2300, 0.083066}, {2310, 0.111355}, {2320, 0.136621},
    {2330, 0.137071}, {2340, 0.109349}, {2350, 0.067116}, {2360, 0.036884}, {2370, 0.046386},
    {2380, 0.102593}, {2384, 0.124283}, {2388, 0.126235}, {2391, 0.091062}, {2394, 0.094464},
    {2398, 0.094734}};

// Throughput = cost / these seconds: each level's price buys a fixed share of carrying power, so
// the stations cost a steady part of what the stores earn while they keep up with them.
constexpr double kStationPaybackSeconds = 60.0;
// Seconds the car takes to load a full car (load / loading speed), and a porter likewise.
constexpr double kLoadSeconds = 2.0;
constexpr double kElevatorTravelFloors = 8.0;
constexpr double kPorterWalkDistance = 20.0;
// Porters join at these levels (the warehouse's milestone display levels 20, 50, 100 and 200).
constexpr std::array<int, BalanceFormulas::kMaxPorters - 1> kPorterLevels = {19, 49, 99, 199};
// Porters at which the warehouse matches the elevator of the same level.
constexpr double kPortersMatchingElevator = 3.0;

// --- Managers -----------------------------------------------------------------------------------
// A player who hires one manager per floor hires floor k's at counter k: it costs a tenth of that
// floor's opening price. Past the floors each further hire costs 2.5 times the one before.
constexpr double kManagerShareOfFloor = 0.1;
constexpr double kManagerGrowthPastFloors = 2.5;

double RoundTo(double value, double step) { return std::round(value / step) * step; }

double StationGrowthAt(int level)
{
    constexpr int knots = static_cast<int>(std::size(kStationCostGrowth));
    int k = 0;
    while (k + 1 < knots - 1 && level >= kStationCostGrowth[k + 1].level) ++k;
    const GrowthKnot& a = kStationCostGrowth[k];
    const GrowthKnot& b = kStationCostGrowth[k + 1];
    double t = static_cast<double>(level - a.level) / static_cast<double>(b.level - a.level);
    if (t > 1.0) t = 1.0;
    return a.growth * (1.0 - t) + b.growth * t;
}

const std::vector<double>& StationCosts()
{
    static const std::vector<double> costs = [] {
        std::vector<double> logs(BalanceFormulas::kStationLevels);
        logs[0] = kFirstStationCostLog;
        for (int e = 0; e + 1 < BalanceFormulas::kStationLevels; ++e) logs[e + 1] = logs[e] + StationGrowthAt(e);
        std::vector<double> out(logs.size());
        std::transform(logs.begin(), logs.end(), out.begin(), [](double l) { return std::exp(l); });
        return out;
    }();
    return costs;
}

double StationThroughput(int level)
{
    return BalanceFormulas::StationUpgradeCost(level) / kStationPaybackSeconds;
}

int CountReached(const auto& levels, int level)
{
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int at) { return level >= at; }));
}

} // namespace

double BalanceFormulas::FloorOpeningPrice(int floor)
{
    BigNum price = BigNum::Parse(kFloorOpeningPrices[floor], "floor opening price");
    return static_cast<double>(price.bigNumValue()) * std::pow(1000.0, price.unitIndex());
}

double BalanceFormulas::FloorUpgradePrice(int floor, int level)
{
    double first = floor == 0 ? kFirstFloorPrice : FloorOpeningPrice(floor) * kUpgradeShareOfOpening;
    return first * std::pow(kPriceGrowth, level);
}

double BalanceFormulas::FloorClerkCapacity(int floor, int level)
{
    double firstOutput = floor == 0 ? StoreOutput(kFirstFloorCapacity, kFirstFloorCapacity / kWorkSeconds,
                                                  FloorWalkingSpeed(0), 1.0)
                                    : FloorOpeningPrice(floor) / FloorPaybackSeconds(floor);
    double perCapacity = StoreOutput(1.0, 1.0 / kWorkSeconds, FloorWalkingSpeed(0), 1.0);
    return firstOutput / perCapacity * std::pow(kOutputGrowth, level);
}

double BalanceFormulas::FloorWorkingSpeed(int floor, int level)
{
    return FloorClerkCapacity(floor, level) / kWorkSeconds;
}

double BalanceFormulas::FloorWalkingSpeed(int level) { return RoundTo(1.5 + 3.0 * level / (kFloorLevels - 1), 0.01); }

int BalanceFormulas::FloorClerkCount(int level) { return 1 + CountReached(kClerkLevels, level); }

double BalanceFormulas::StationUpgradeCost(int level) { return StationCosts()[level]; }

double BalanceFormulas::ElevatorMovementSpeed(int level)
{
    return RoundTo(2.0 + 4.0 * level / (kStationLevels - 1), 0.01);
}

double BalanceFormulas::ElevatorLoad(int level)
{
    return StationThroughput(level) * (kLoadSeconds + kElevatorTravelFloors / ElevatorMovementSpeed(level));
}

double BalanceFormulas::ElevatorLoadingSpeed(int level) { return ElevatorLoad(level) / kLoadSeconds; }

double BalanceFormulas::WarehouseWalkingSpeed(int level)
{
    return RoundTo(2.0 + 2.0 * level / (kStationLevels - 1), 0.01);
}

double BalanceFormulas::WarehouseLoad(int level)
{
    double perTrip = 2.0 * kLoadSeconds + kPorterWalkDistance / WarehouseWalkingSpeed(level);
    return StationThroughput(level) * perTrip / kPortersMatchingElevator;
}

double BalanceFormulas::WarehouseLoadingSpeed(int level) { return WarehouseLoad(level) / kLoadSeconds; }

int BalanceFormulas::WarehousePorters(int level) { return 1 + CountReached(kPorterLevels, level); }

double BalanceFormulas::ManagerHirePrice(int row)
{
    if (row == 0) return kFirstFloorPrice;
    if (row < kFloors) return FloorOpeningPrice(row) * kManagerShareOfFloor;
    return ManagerHirePrice(kFloors - 1) * std::pow(kManagerGrowthPastFloors, row - (kFloors - 1));
}

double BalanceFormulas::StoreOutput(double capacity, double workingSpeed, double walkingSpeed, double clerks)
{
    return capacity / (capacity / workingSpeed + 4.0 / walkingSpeed) * clerks;
}

double BalanceFormulas::ElevatorOutput(double load, double loadingSpeed, double movementSpeed)
{
    return load / (load / loadingSpeed + kElevatorTravelFloors / movementSpeed);
}

double BalanceFormulas::WarehouseOutput(double load, double loadingSpeed, double walkingSpeed, double porters)
{
    return load / (2.0 * (load / loadingSpeed) + kPorterWalkDistance / walkingSpeed) * porters;
}
