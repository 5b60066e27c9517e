#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "game/mall/management/PostUpgradeStation.h"
#include "game/mall/management/UIUpgradePanel.h"

// The upgrade panel of a one-post station, the elevator or the warehouse: cash alone pays, and
// each milestone pays 15 coins before the mall's first prestige and 5 after.
template <class Controller, class Data, class Roster>
class UIPostUpgradePanel : public UIUpgradePanel {
public:
    std::array<int, 4> expectedSteps = {1, 10, 50, Data::kTopLevel};
    // The station shown, taken on every opening.
    engine::Ref<Controller> controller;

protected:
    std::unique_ptr<UpgradeStation> CurrentStation() override {
        controller = Data::Instance().currentController;
        return std::make_unique<PostUpgradeStation<Controller, Data, Roster>>(controller);
    }
    std::string BonusText(bool beforePrestige) const override { return beforePrestige ? "+15" : "+5"; }
    Controller& Post() const { return *controller.Get(); }
};
