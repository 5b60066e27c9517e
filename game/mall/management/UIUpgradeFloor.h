#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/mall/management/UIUpgradePanel.h"

class StoreController;

// The store upgrade panel: one store floor of the current mall raised by 1, 10 or 50 levels
// or as many as the wallet pays, for cash and one blue gem a level; it hosts the tutorial's
// hand on its Upgrade button.
class UIUpgradeFloor : public UIUpgradePanel {
public:
    // Levels per mode (x1, x10, x50, max: the store's top level), shared by the floors'
    // buttons and the mall screen's mode button.
    static constexpr std::array<int, 4> expectedSteps = {1, 10, 50, 799};

    // The store shown, taken on every opening.
    engine::Ref<StoreController> controller;

    void OnExit() override;
    void OnOpenAnimationFinshied() override;

protected:
    std::unique_ptr<UpgradeStation> CurrentStation() override;
    std::string Title() const override;
    std::vector<Figure> Figures(bool top) const override;
    std::string BonusText(bool beforePrestige) const override { return beforePrestige ? "+2" : "+1"; }
    std::string HeadAnimation() const override;
    bool RefreshesEverySecond() const override { return true; }
    void OnUpgraded() override;
};
