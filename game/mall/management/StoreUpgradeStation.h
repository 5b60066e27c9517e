/*
 * Declares the adapter that presents a store floor through the UpgradeStation interface, holding
 * just a reference to the floor's controller.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/mall/management/UpgradeStation.h"

class StoreController;

// A store floor as the store upgrade panel sees it.
class StoreUpgradeStation : public UpgradeStation {
public:
    explicit StoreUpgradeStation(engine::Ref<StoreController> store) : m_store(std::move(store)) {}

    // Ask this before the calls that reach the floor, such as Level, Mode or LevelUp.
    bool Present() const override { return m_store.Get() != nullptr; }
    int Level() const override;
    int TopLevel() const override;
    // A fixed rate for stores: raising 10 levels counts as 10 gems.
    int GemsPerLevel() const override { return 1; }
    int Mode() const override;
    void SetMode(int mode) override;
    float CostFactor() const override;
    BigNum StepsCash(int n) const override;
    void MaxSearch(const BigNum& wallet, int& steps, BigNum& cash) override;
    void LevelUp(int steps) override;
    int BonusCoins(int fromShown, int toShown) const override;
    int NextMilestone(int level) const override;
    int MilestoneStart(int level) const override;
    int Phase() const override;
    void SetPhase(int phase) override;

private:
    // Dereferences without a check, so Present() must be true when it is called.
    StoreController& Store() const { return *m_store.Get(); }

    engine::Ref<StoreController> m_store;
};
