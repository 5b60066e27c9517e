#pragma once
#include "game/mall/management/UIPostUpgradePanel.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"

// The elevator upgrade panel: the current mall's elevator raised by 1, 10 or 50 levels or as
// many as the wallet pays.
class UIUpgradeElevator : public UIPostUpgradePanel<ElevatorController, ElevatorDataManager, ElevatorManagerModel> {
protected:
    std::string Title() const override;
    std::vector<Figure> Figures(bool top) const override;
    std::string HeadAnimation() const override;
};
