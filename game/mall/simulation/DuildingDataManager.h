#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/app/BigNum.h"
#include "game/mall/simulation/BuildingStatus.h"

// The unlock state of the fifteen malls (cash type × 5 + building on the map), one integer
// preference per mall, their opening prices and the island locks of the ice and fire rows.
// The map's taps go through here and act on the stored state only: a mall is bought once,
// only while it is next to unlock, never moving another mall back.
class DuildingDataManager {
public:
    static constexpr int kMalls = 15;
    static constexpr int kBuildings = 5;
    static constexpr std::array<std::string_view, kMalls> normalBuildingOpenCashes = {
        "0", "76.8ab", "6.14ad", "368ae", "491ag",  //
        "0", "384ab",  "49.1ad", "2.7af", "3.44ah", //
        "0", "1.15ac", "98.3ad", "4.3af", "4.91ah"};
    // The island lock over each cash type's row, paid in the row before's cash.
    static constexpr std::array<std::string_view, 3> islandOpenCashes = {"0", "7.30ah", "130ah"};

    static BuildingStatus GetDuildingStatus(int cashtype, int building, int prestige);
    static void SetDuildingStatus(int cashtype, int building, int prestige, BuildingStatus status);
    static BigNum GetDuildingOpenCash(int cashtype, int building, int prestige);
    // A new player owns the first normal mall and may buy the second.
    static void Init();

    static BuildingStatus StatusOf(int index);
    static bool IsOwned(int index) { return static_cast<int>(StatusOf(index)) > 3; }
    // The map's refresh: a mall next to unlock whose price the balance now exceeds can be
    // unlocked; selections of tiles other than `selected` are undone.
    static void Settle(int selected);
    // A tap on a tile selects it for unlocking or entering, or undoes an entering selection.
    // The status after the tap.
    static BuildingStatus Select(int index);
    // Buys the mall when it is next to unlock (status 2 or 3) and its row's island is open,
    // taking its price from its own cash type; then the next mall may be bought, and after a
    // row's fifth mall the next row's first is owned. False, and nothing changed or charged,
    // otherwise.
    static bool Unlock(int index);
    // An owned mall in an open row.
    static bool CanEnter(int index);

    // The island lock of a cash type's row (1 ice, 2 fire; the normal row has none).
    static std::string IslandKey(int rowCashType);
    static bool IsIslandOpen(int rowCashType);
    // Paid in the cash of the row before, once that row's fifth mall is owned: false, and
    // nothing charged, otherwise or when bought already.
    static bool BuyIsland(int rowCashType);

private:
    static std::string StatusKey(int cashtype, int building, int prestige);
    static bool IsMall(int index);
    static void Raise(int index, BuildingStatus status);
};
