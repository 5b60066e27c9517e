/*
 * Keeps the step mode in the preferences; each Steps() call reads it again and overwrites `steps`.
 */
#include "game/farm/UpgradeTimesModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

UpgradeSteps UpgradeTimesModel::Steps() {
    const int stored = engine::Prefs::Get().GetInt(kKey, 0);
    if (stored < 0 || stored > static_cast<int>(UpgradeSteps::UpgradeMax)) {
        engine::Log::Warning("UpgradeTimesModel: stored step mode " + std::to_string(stored) + " is none; using 1x");
        // The bad value stays stored until the next SetSteps, so each read until then warns again.
        steps = UpgradeSteps::Upgrade1;
    } else {
        steps = static_cast<UpgradeSteps>(stored);
    }
    return steps;
}

void UpgradeTimesModel::SetSteps(UpgradeSteps value) {
    steps = value;
    engine::Prefs::Get().SetInt(kKey, static_cast<int>(value));
}

// From Max, next is 3 and wraps to 1x. Storing comes before the event, so listeners read the new
// mode.
void UpgradeTimesModel::ChangeSteps() {
    const int next = static_cast<int>(Steps()) + 1;
    SetSteps(next > static_cast<int>(UpgradeSteps::UpgradeMax) ? UpgradeSteps::Upgrade1 : static_cast<UpgradeSteps>(next));
    actionStepsChanged.Invoke();
}
