/*
 * Carries out the taps of a one-post station through the roster function and panel types it was
 * given. The manager is asked for anew on each call, at position 0, and the slot shows the result.
 */
#include "game/mall/simulation/StationTaps.h"

#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/ManagerSlot.h"
#include "game/mall/simulation/StationManagerRoster.h"
#include "game/mall/simulation/StationSound.h"

std::shared_ptr<BoostManager> StationTaps::NewManagerAdded(ManagerSlot& slot) const {
    std::shared_ptr<BoostManager> bm = roster().GetManager(0);
    // With the post empty, the slot keeps its old figure.
    if (bm) slot.Exchange(*bm, false);
    return bm;
}

void StationTaps::UpgradeTaped() const {
    SystemPorting::SendProgress(upgradeProgress);
    StationSound::Play("button_taped");
    UIManager::Instance().OpenPanel(upgradePanel);
}

void StationTaps::ManagerTaped() const {
    StationSound::Play("button_taped");
    *managerPanelLayer = 0;
    UIManager::Instance().OpenPanel(managerPanel);
}

std::shared_ptr<BoostManager> StationTaps::BoostTaped(ManagerSlot& slot) const {
    std::shared_ptr<BoostManager> bm = roster().GetManager(0);
    // A boost or cool-down under way is left as it is, with no sound or progress step.
    if (!bm || bm->leftBoostTime > 0 || bm->leftFreezTime > 0) return bm;
    SystemPorting::SendProgress(boostProgress);
    StationSound::Play("manager_speed_up");
    slot.StartBoost(*bm, roster().BoostLength(*bm));
    return bm;
}
