#pragma once
#include "engine/core/Ref.h"
#include "game/mall/management/UpgradeStation.h"
#include "game/mall/simulation/Milestones.h"

// A one-post station, the elevator or the warehouse, as its upgrade panel sees it: both keep
// their level and largest affordable upgrade in the controller, their mode, phase and
// milestones in their data manager, and their cost boost in their roster's post 0.
template <class Controller, class Data, class Roster>
class PostUpgradeStation : public UpgradeStation {
public:
    explicit PostUpgradeStation(engine::Ref<Controller> station) : m_station(std::move(station)) {}

    bool Present() const override { return m_station.Get() != nullptr; }
    int Level() const override { return Station().level; }
    int TopLevel() const override { return Data::kTopLevel; }
    int GemsPerLevel() const override { return 0; }
    int Mode() const override { return Data::Instance().GetUpgradeSteps(); }
    void SetMode(int mode) override { Data::Instance().SetUpgradeSteps(mode); }
    float CostFactor() const override { return Roster::Instance().GetCostBoostEffect(0); }
    BigNum StepsCash(int n) const override {
        BigNum sum(0.0f);
        for (int i = 0; i < n; ++i) sum = sum + Station().GetNextStepUpgradeCash(i);
        return sum;
    }
    void MaxSearch(const BigNum& wallet, int& steps, BigNum& cash) override {
        Controller& s = Station();
        Data::Instance().GetMaxSpendCash(s.level, wallet, s.maxStepForUI, s.maxSpendCash);
        steps = s.maxStepForUI;
        cash = s.maxSpendCash;
    }
    void LevelUp(int steps) override { Station().LevelUp(steps); }
    int BonusCoins(int fromShown, int toShown) const override {
        return Data::Instance().GetBonusCoinsCount(fromShown, toShown);
    }
    int NextMilestone(int level) const override { return Milestones::Next(Data::bonusLevels, level); }
    int MilestoneStart(int level) const override { return Milestones::ThisStart(Data::bonusLevels, level); }
    int Phase() const override { return Data::Instance().GetBonusLevelPhase(); }
    void SetPhase(int phase) override { Data::Instance().SetBonusLevelPhase(phase); }

private:
    Controller& Station() const { return *m_station.Get(); }

    engine::Ref<Controller> m_station;
};
