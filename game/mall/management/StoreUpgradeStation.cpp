/*
 * Lets code written for any UpgradeStation work on one store floor, by passing each request to the
 * floor's StoreController or to the shared store data. It holds no level, mode or phase itself, so
 * each is asked for again at every call. Step mode and bonus phase are looked up by the floor's
 * layer, while milestones depend only on the level passed in.
 */
#include "game/mall/management/StoreUpgradeStation.h"

#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StoreManagerModel.h"

namespace {
DataMangagerStore& Data() { return DataMangagerStore::Instance(); }
} // namespace

int StoreUpgradeStation::Level() const { return Store().level; }
int StoreUpgradeStation::TopLevel() const { return DataMangagerStore::kTopLevel; }
int StoreUpgradeStation::Mode() const { return Data().GetUpgradeSteps(Store().layer); }
void StoreUpgradeStation::SetMode(int mode) { Data().SetUpgradeSteps(Store().layer, mode); }
float StoreUpgradeStation::CostFactor() const { return StoreManagerModel::Instance().GetCostBoostEffect(Store().layer); }
BigNum StoreUpgradeStation::StepsCash(int n) const { return Store().GetStepsCash(n); }

// The search writes into the floor's own maxStepForUI and maxSpendCash first and then copies them
// out, so the floor keeps the same result the caller receives. Each call replaces the one before.
void StoreUpgradeStation::MaxSearch(const BigNum& wallet, int& steps, BigNum& cash) {
    StoreController& s = Store();
    Data().GetMaxSpendCash(s.layer, s.level, wallet, s.maxStepForUI, s.maxSpendCash);
    steps = s.maxStepForUI;
    cash = s.maxSpendCash;
}

void StoreUpgradeStation::LevelUp(int steps) { Store().LevelUp(steps); }
int StoreUpgradeStation::BonusCoins(int fromShown, int toShown) const { return Data().GetBonusCoinsCount(fromShown, toShown); }
int StoreUpgradeStation::NextMilestone(int level) const { return Data().getNextBonusLevel(level); }
int StoreUpgradeStation::MilestoneStart(int level) const { return Data().getThisBonusStartLevel(level); }
int StoreUpgradeStation::Phase() const { return Data().GetBonusLevelPhase(Store().layer); }
void StoreUpgradeStation::SetPhase(int phase) { Data().SetBonusLevelPhase(Store().layer, phase); }
