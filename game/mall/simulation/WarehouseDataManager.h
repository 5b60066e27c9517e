#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "game/app/BaseSingleton.h"
#include "game/app/BigNum.h"
#include "game/app/DataGrid.h"
#include "game/mall/simulation/WarehouseLevelData.h"

class WarehouseController;

// The current mall's warehouse as stored (level, whether the porters have started), read on
// every query and written through at once; the level figures from the warehouse grid,
// milestone coins and the largest affordable upgrade. Also the bulk upgrade cost table the
// elevator's search shares.
class WarehouseDataManager : public BaseSingleton<WarehouseDataManager> {
public:
    static constexpr int MAX_LEVEL = 2400;
    static constexpr int kTopLevel = MAX_LEVEL - 1;
    // Display levels.
    static constexpr std::array<int, 26> bonusLevels = {0,    20,   50,   100,  200,  300,  400,  500,  600,
                                                        700,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500,
                                                        1600, 1700, 1800, 1900, 2000, 2200, 2300, 2400};

    WarehouseDataManager();

    // Offered for listeners; no operation of the mall raises it.
    engine::Action<> cashChangeAction;
    // The station whose upgrade panel is open.
    engine::Ref<WarehouseController> currentController;

    // [level 0-2399, column]: the summed elevator upgrade cost of the 10 (0) and 100 (1) levels
    // from the row's level, cut at the top level, in display text. Built on first use.
    static const DataGrid& open10_100Cash();
    // Forgets the table, so that the next use builds it from the grids as they are then.
    static void ResetTable();

    std::string GetPrefsAddString() const;
    int GetLevel() const;
    void SetLevel(int level);
    WarehouseLevelData GetLevelData(int level) const;
    BigNum GetUpgradeCash(int level) const;
    int GetBonusLevelPhase() const;
    void SetBonusLevelPhase(int phase);
    int GetUpgradeSteps() const;
    void SetUpgradeSteps(int steps);
    // Display levels in; 15 coins a milestone before any prestige, else 5.
    int GetBonusCoinsCount(int startLevel, int endlevel) const;
    int GetNextBonusLevel(int level) const;
    int GetThisBonusStartLevel(int level) const;
    void GetMaxSpendCash(int start, const BigNum& cashLeft, int& maxStep, BigNum& maxSpendCash) const;
    bool IsPorterFirstStartWork() const;
    void SetPorterFirstStartWork();
    void CleanUp();

    // A block of 10 (column 0) or 100 (column 1) levels from level, as an amount.
    static BigNum BlockCash(int level, int column);
};
