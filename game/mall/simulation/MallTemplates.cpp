/*
 * Hands registration on to each station, tower, figure and panel class in turn and keeps no state
 * itself.
 */
#include "game/mall/simulation/MallTemplates.h"

#include "game/mall/management/MallIncomePanels.h"
#include "game/mall/management/MallMetaPanels.h"
#include "game/mall/management/ManagerPanelTemplates.h"
#include "game/mall/management/UpgradePanelTemplates.h"
#include "game/mall/simulation/ElevatorTemplate.h"
#include "game/mall/simulation/FloorTemplate.h"
#include "game/mall/simulation/MallFigures.h"
#include "game/mall/simulation/MallTower.h"
#include "game/mall/simulation/StoreTemplate.h"
#include "game/mall/simulation/WarehouseTemplate.h"

void MallTemplates::Register() {
    StoreTemplate::Register();
    FloorTemplate::Register();
    ElevatorTemplate::Register();
    WarehouseTemplate::Register();
    // The tower's build instantiates the elevator and warehouse by path, so both must be
    // registered by the time a tower is built.
    MallTower::Register();
    MallFigures::Register();
    MallMetaPanels::Register();
    MallIncomePanels::Register();
    UpgradePanelTemplates::Register();
    ManagerPanelTemplates::Register();
}
