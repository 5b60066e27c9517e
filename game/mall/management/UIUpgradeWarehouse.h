#pragma once
#include "game/mall/management/UIPostUpgradePanel.h"
#include "game/mall/simulation/WarehouseController.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

// The warehouse upgrade panel: the current mall's warehouse raised by 1, 10 or 50 levels or as
// many as the wallet pays.
class UIUpgradeWarehouse
    : public UIPostUpgradePanel<WarehouseController, WarehouseDataManager, WarehouseManagerModel> {
protected:
    std::string Title() const override;
    std::vector<Figure> Figures(bool top) const override;
    std::string HeadAnimation() const override;
};
