#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "game/app/BaseSingleton.h"
#include "game/app/BigNum.h"
#include "game/mall/simulation/ElevatorLevelData.h"

class ElevatorController;

// The current mall's elevator as stored: its level and the pile the car unloads at the bottom
// of the shaft, read on every query and written through at once; the level figures from the
// elevator grid, milestone coins and the largest affordable upgrade.
class ElevatorDataManager : public BaseSingleton<ElevatorDataManager> {
public:
    static constexpr int MAX_LEVEL = 2400;
    static constexpr int kTopLevel = MAX_LEVEL - 1;
    // Display levels.
    static constexpr std::array<int, 27> bonusLevels = {
        0,    10,   40,   80,   150,  250,  350,  450,  550,  650,  750,  850,  950,  1050,
        1150, 1250, 1350, 1450, 1550, 1650, 1750, 1850, 1950, 2050, 2150, 2300, 2400};

    ElevatorDataManager();

    // Raised after every stored change of the pile.
    engine::Action<> cashChangeAction;
    // The station whose upgrade panel is open.
    engine::Ref<ElevatorController> currentController;

    std::string GetPrefsAddString() const;
    int GetLevel() const;
    void SetLevel(int level);
    ElevatorLevelData GetLevelData(int level) const;
    BigNum GetUpgradeCash(int level) const;
    BigNum GetLeftCash() const;
    std::string GetLeftCashCount() const;
    // Adds count to the pile (negative to take); a result below 0 is refused.
    bool ChangeCash(const BigNum& count);
    int GetBonusLevelPhase() const;
    void SetBonusLevelPhase(int phase);
    int GetUpgradeSteps() const;
    void SetUpgradeSteps(int steps);
    // Display levels in; 15 coins a milestone before any prestige, else 5.
    int GetBonusCoinsCount(int startLevel, int endlevel) const;
    int getNextBonusLevel(int level) const;
    int getThisBonusStartLevel(int level) const;
    void GetMaxSpendCash(int start, const BigNum& cashLeft, int& maxStep, BigNum& maxSpendCash) const;
    void CleanUp();

private:
    std::string PileKey() const;
};
