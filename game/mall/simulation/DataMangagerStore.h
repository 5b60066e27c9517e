#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "game/app/BaseSingleton.h"
#include "game/app/BigNum.h"
#include "game/mall/simulation/StoreLevelData.h"
#include "game/mall/simulation/UpgradeSearch.h"

class StoreController;

// The stores of the current mall's 30 floors: open flags, levels, stock and milestone phase,
// all read from the preference store on each query and written through at once; their figures
// from the balance grid; the largest affordable upgrade and the milestone coins.
class DataMangagerStore : public BaseSingleton<DataMangagerStore> {
public:
    static constexpr int MAX_LEVEL = 800;
    static constexpr int kTopLevel = MAX_LEVEL - 1;
    static constexpr int kLayerCount = 30;
    // Display levels.
    static constexpr std::array<int, 12> bonusLevels = {0, 10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800};

    // The output multiplier of the current mall's prestige count, set when a mall loads.
    static inline int prestigeTime = 1;

    DataMangagerStore();

    // Raised after every change of a store's stock.
    engine::Action<> cashChangeAction;
    // The station whose upgrade panel is being opened.
    engine::Ref<StoreController> currentStoreController;

    static void Init();
    void CleanUp();
    std::string GetPrefsAddString() const;

    bool IsStoreOpen(int layer) const;
    void SetStoreOpen(int layer);
    int GetStoreLevel(int layer) const;
    void SetStoreLevel(int layer, int level);
    int GetBonusLevelPhase(int layer) const;
    void SetBonusLevelPhase(int layer, int phase);
    // One mode for every store of every mall: 0 x1, 1 x10, 2 x50, 3 max.
    int GetUpgradeSteps(int layer) const;
    void SetUpgradeSteps(int layer, int steps);

    BigNum GetLeftCash(int layer) const;
    std::string GetLeftCashCount(int layer) const;
    // Takes count from the stock when it covers it.
    bool TrySpendCash(int layer, const BigNum& count);
    void AddCash(int layer, const BigNum& cashToAdd);

    BigNum GetUpgradeCash(int layer, int level) const;
    StoreLevelData GetLevelData(int layer, int level) const;
    void GetMaxSpendCash(int layer, int start, const BigNum& cashLeft, int& maxStep, BigNum& maxSpendCash) const;

    // Display levels in, coins out: 2 per milestone passed before any prestige, else 1.
    int GetBonusCoinsCount(int startLevel, int endlevel) const;
    int getNextBonusLevel(int level) const;
    int getThisBonusStartLevel(int level) const;

private:
    std::string Key(const char* prefix, int layer) const;
    static int Layer(int layer);
    static int Level(int level);
};
