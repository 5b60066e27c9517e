#include "game/farm/ShelvesModel.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/farm/ShelvesController.h"

int ShelvesModel::GetUpgradeLeftExp() const {
    return std::max(0, kItemExp - engine::Prefs::Get().GetInt(kExpKey, 0));
}

int ShelvesModel::AddExp(int expToAdd) {
    engine::IPrefs& store = engine::Prefs::Get();
    const int taken = std::clamp(expToAdd, 0, GetUpgradeLeftExp());
    if (taken == 0) return 0;
    store.SetInt(kExpKey, store.GetInt(kExpKey, 0) + taken);
    if (GetUpgradeLeftExp() == 0) {
        store.SetInt(kExpKey, 0);
        store.SetInt(kGrownKey, GrownItems() + 1);
        ShelvesController::actionGrowFinish.Invoke();
    }
    return taken;
}

int ShelvesModel::GrownItems() const { return engine::Prefs::Get().GetInt(kGrownKey, 0); }
