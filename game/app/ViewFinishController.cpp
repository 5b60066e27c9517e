/*
 * Decides which panel opens after a finished level. Each run of CheckPopUp opens one panel, and
 * static flags make the next run pass over those already opened until the level-end panel is left.
 * The win panels use a separate list whose front is the one on show: AddWinPanels opens the first,
 * and RemoveWinPanels opens the next.
 */
#include "game/app/ViewFinishController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIBoosterUnlock.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/WeeklyRaceModel.h"

namespace {
// Registers the reset during static initialization; the comma expression only supplies a value for
// the constant.
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add(&ViewFinishController::ResetState), true);
} // namespace

// isNameInputChecked is left alone, so once opened the name panel stays skipped on later visits,
// until ResetState.
void ViewFinishController::OnEnable() {
    isWeeklyChecked = false;
    isNewBoosterChecked = false;
    isDailyWinEndChecked = false;
}

// Win panels still waiting are given up when the view goes.
void ViewFinishController::OnDisable() { listWinOpenPanels.clear(); }

namespace {

constexpr int kNameInputOpenLevels = 6;

} // namespace

void ViewFinishController::CheckPopUp() {
    const int newBooster = BoosterModel::Instance().GetNewBooster();
    if (newBooster != -1 && !isNewBoosterChecked) {
        // -1 stands for no new booster and was ruled out above. The type is set before the panel
        // opens so that it is already in place.
        UIBoosterUnlock::boosterType = static_cast<BoosterType>(newBooster);
        OpenFlaggedPanel(UIPanelType::UIBoosterUnlock);
        isNewBoosterChecked = true;
        return;
    }
    if (LevelDataManager::Instance().OpenLevelsCount() == kNameInputOpenLevels && !isNameInputChecked) {
        OpenFlaggedPanel(UIPanelType::UINameInput);
        isNameInputChecked = true;
        return;
    }
    if (WeeklyRaceModel::Instance().IsValid() && !isWeeklyChecked) {
        OpenFlaggedPanel(UIPanelType::UIWeeklyRace);
        isWeeklyChecked = true;
        return;
    }
    // The flag comes first, so once it is set the model is not asked again.
    if (!isDailyWinEndChecked && DailyWinModel::Instance().IsValid() && DailyWinModel::Instance().IsDailyFirstWin()) {
        engine::Log::Debug("OpenDailyWin");
        OpenFlaggedPanel(UIPanelType::UIDailyWinEnd);
        isDailyWinEndChecked = true;
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIGameEnd);
}

void ViewFinishController::AddWinPanels(UIPanelType type) {
    listWinOpenPanels.push_back(type);
    // Only a panel added to an empty list opens at once; later ones wait behind it.
    if (listWinOpenPanels.size() == 1) UIManager::Instance().OpenPanel(type);
}

void ViewFinishController::RemoveWinPanels(UIPanelType type) {
    auto it = std::find(listWinOpenPanels.begin(), listWinOpenPanels.end(), type);
    // Takes out the first match only, so a type queued twice keeps its second turn. With two
    // different panels queued, removing the first opens the second.
    if (it != listWinOpenPanels.end()) listWinOpenPanels.erase(it);
    if (!listWinOpenPanels.empty()) UIManager::Instance().OpenPanel(listWinOpenPanels.front());
}

void ViewFinishController::ResetState() {
    isNewBoosterChecked = isNameInputChecked = isWeeklyChecked = isDailyWinEndChecked = false;
    listWinOpenPanels.clear();
}
