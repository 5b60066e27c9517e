#pragma once
#include "game/app/BigNum.h"

// A store, the elevator or the warehouse as its upgrade panel sees it: its level and top, what
// levels cost, its largest affordable upgrade, its level-up, its milestones and the stored
// upgrade mode it shares with its kind.
class UpgradeStation {
public:
    virtual ~UpgradeStation() = default;

    // The station object still exists.
    virtual bool Present() const = 0;
    virtual int Level() const = 0;
    virtual int TopLevel() const = 0;
    virtual int GemsPerLevel() const = 0;
    virtual int Mode() const = 0;
    virtual void SetMode(int mode) = 0;
    // The manager cost boost in force now.
    virtual float CostFactor() const = 0;
    // The next n levels' price without the cost boost.
    virtual BigNum StepsCash(int n) const = 0;
    // The largest upgrade the wallet pays from the present level, cost boost included, kept by
    // the station for its upgrade arrow too.
    virtual void MaxSearch(const BigNum& wallet, int& steps, BigNum& cash) = 0;
    virtual void LevelUp(int steps) = 0;
    // Display levels in.
    virtual int BonusCoins(int fromShown, int toShown) const = 0;
    virtual int NextMilestone(int level) const = 0;
    virtual int MilestoneStart(int level) const = 0;
    virtual int Phase() const = 0;
    virtual void SetPhase(int phase) = 0;
};
