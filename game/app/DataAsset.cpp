/*
 * Describes each balance text asset as a kind plus a floor number and derives its path and grid
 * size from them. All builds the full list; a reader uses Rows and Columns to bound what it stores
 * and UsedColumns to know which leading cells must hold amounts.
 */
#include "game/app/DataAsset.h"

#include "game/app/BalanceFormulas.h"

const std::vector<DataAsset>& DataAsset::All()
{
    // The lambda runs once, on the first call, and the list is shared after that. 3 single assets
    // plus 2 times 30 floors make 63.
    static const std::vector<DataAsset> all = [] {
        std::vector<DataAsset> list = {Elevator(), Warehouse(), Managers()};
        for (int f = 0; f < BalanceFormulas::kFloors; ++f) list.push_back(FloorOpen(f));
        for (int f = 0; f < BalanceFormulas::kFloors; ++f) list.push_back(Floor(f));
        return list;
    }();
    return all;
}

std::string DataAsset::Path() const
{
    switch (kind) {
    // Floors count from 0 but the asset names from 1, so floor 6 is "DataEn/7".
    case Kind::Floor: return "DataEn/" + std::to_string(floor + 1);
    case Kind::FloorOpen: return "DataEn/" + std::to_string(floor + 1) + "_open";
    case Kind::Elevator: return "DataEn/elevator";
    case Kind::Warehouse: return "DataEn/warehouse";
    case Kind::Managers: return "DataEn/managers";
    }
    return {};
}

int DataAsset::Rows() const
{
    switch (kind) {
    case Kind::Floor:
    case Kind::FloorOpen: return BalanceFormulas::kFloorLevels;
    case Kind::Elevator:
    case Kind::Warehouse: return BalanceFormulas::kStationLevels;
    case Kind::Managers: return BalanceFormulas::kManagerRows;
    }
    return 0;
}

int DataAsset::Columns() const
{
    switch (kind) {
    case Kind::Floor: return 6;
    case Kind::FloorOpen: return 2;
    case Kind::Elevator: return 5;
    case Kind::Warehouse: return 6;
    case Kind::Managers: return 2;
    }
    return 0;
}

int DataAsset::UsedColumns() const
{
    switch (kind) {
    case Kind::Floor: return 5;     // price, capacity, working speed, walking speed, clerks
    case Kind::FloorOpen: return 2; // next 10, next 100
    case Kind::Elevator: return 4;  // cost, loading speed, movement speed, load
    case Kind::Warehouse: return 5; // cost, walking speed, loading speed, load, porters
    case Kind::Managers: return 1;  // hiring price
    }
    return 0;
}
