#pragma once
#include <string>
#include <vector>

// One of the 63 balance-grid text assets under "DataEn/": what it is called, which grid it fills
// and how its lines map onto that grid's rows and columns.
class DataAsset {
public:
    enum class Kind {
        Floor,     // "DataEn/<n>": a store floor's levels
        FloorOpen, // "DataEn/<n>_open": summed prices of its next 10 and 100 levels
        Elevator,  // "DataEn/elevator"
        Warehouse, // "DataEn/warehouse"
        Managers,  // "DataEn/managers": hiring prices
    };

    Kind kind = Kind::Floor;
    int floor = 0; // 0-29 for Floor and FloorOpen

    static DataAsset Floor(int floor) { return {Kind::Floor, floor}; }
    static DataAsset FloorOpen(int floor) { return {Kind::FloorOpen, floor}; }
    static DataAsset Elevator() { return {Kind::Elevator, 0}; }
    static DataAsset Warehouse() { return {Kind::Warehouse, 0}; }
    static DataAsset Managers() { return {Kind::Managers, 0}; }

    // All 63, in the order the game reads them: elevator, warehouse, managers, the 30 open
    // assets, then the 30 floors.
    static const std::vector<DataAsset>& All();

    // The resource path without extension, e.g. "DataEn/7_open" (floor 6).
    std::string Path() const;
    int Rows() const;
    int Columns() const;
    // The columns the game reads; each must hold an amount text.
    int UsedColumns() const;
    // Floor, elevator and warehouse lines carry a leading and a trailing cell that are dropped;
    // open and manager lines start with column 0.
    bool HasFramingCells() const { return kind == Kind::Floor || kind == Kind::Elevator || kind == Kind::Warehouse; }
    // Open and manager assets are read line by line up to their row count, each line required.
    bool NeedsEveryRow() const { return !HasFramingCells(); }
};
